// What a box shows is what is stored: the editor's text boxes take no more characters than the
// fields of DULVO.CFG hold, Rename's no more than a DOS name; an unchanged name is unchanged
// whatever its case; and the Delete and Move windows show the whole name of the file.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "forms/Kill1.h"
#include "forms/Move1.h"
#include "forms/Options1.h"
#include "forms/RName.h"
#include "program/dialog_steps.h"
#include "program/file_dialogs.h"
#include "program/options_world.h"
#include "support/program_world.h"
#include "toolkit/text_box.h"

namespace {

namespace fs = std::filesystem;
using qvtest::DialogSteps;
using qvtest::ProgramWorld;
using qvtest::clickCommand;
using qvtest::editorBox;

// These tests type into the program's boxes and check that the text shown, the bells rung and the
// value or file left behind agree. One test body is run for a table of editor fields, where the
// text beyond a field's width is refused with a bell for each character. The Rename tests cover a
// full name and an unchanged one, and the last test compares the file names in the Delete and Move
// windows. Bells are counted as a difference from a number taken inside the window, so earlier
// ones do not matter.
struct FieldCase {
    // Finds the box and also names the test, so it must hold only characters that a test name may
    // have.
    const char* box;
    // Where the field's value is looked for in qvtest::slots after OK.
    int slot;
    std::size_t width;
    // Must be longer than width, since the difference is the number of bells expected.
    const char* typed;
};

class EditorField : public testing::TestWithParam<FieldCase> {};

TEST_P(EditorField, TakesNoMoreThanItsFieldHoldsAndBeepsForTheRest) {
    const FieldCase& c = GetParam();
    ProgramWorld w;
    qvtest::startWithThreeSets(w);
    int bells = 0;
    std::string shown;
    DialogSteps steps(w, {[&] {
                              editorBox(w, c.box).setFocus();
                              // Emptied first, so that old text takes none of the room; the bells
                              // are counted from after this.
                              editorBox(w, c.box).setText("");
                              bells = w.bells();
                              w.type(c.typed);
                          },
                          [&] {
                              // Read before OK closes the window, to be compared with the stored
                              // value later.
                              shown = editorBox(w, c.box).text();
                              w.clickControl(qv::Options1::OpCmdBut, 1, 1, 2);  // OK
                          }});
    EXPECT_TRUE(steps.runAfter([&] { qvtest::openSetup(w); }));
    const std::string typed = c.typed;
    EXPECT_EQ(shown, typed.substr(0, c.width));
    EXPECT_EQ(w.bells() - bells, static_cast<int>(typed.size() - c.width));
    EXPECT_EQ(qvtest::slots(w)[c.slot], shown);
}

// CmdLine, for example, is typed with 25 characters for a width of 20: it keeps
// /USR/LOCAL/BIN/OPENM and rings 5 times. Switches is just one over, 16 against 15.
INSTANTIATE_TEST_SUITE_P(
    Table, EditorField,
    testing::Values(FieldCase{"CmdLine", 0, 20, "/USR/LOCAL/BIN/OPENMPT123"}, FieldCase{"FMask", 1, 13, "*.MOD;*.OGG;*.WAV"},
                    FieldCase{"Switches", 2, 15, "--render --quiet"}, FieldCase{"txtName", 3, 20, "Modules for the long evenings"},
                    FieldCase{"txtDir", 5, 40, "C:\\HOME\\ANN\\MUSIC\\MODULES\\FROM\\THE\\NINETIES"}),
    [](const testing::TestParamInfo<FieldCase>& info) { return std::string(info.param.box); });

TEST(RenameWidth, ATwelveCharacterNameTakesNoMoreAndBeeps) {
    ProgramWorld w;
    // Eight characters, a dot and three more make 12, the full length of a DOS name.
    qvtest::startInMods(w, {"ABCDEFGH.MOD"}, 0);
    int bells = 0;
    DialogSteps steps(w, {[&] {
                              bells = w.bells();
                              // Without this the X would replace the selected name and fit.
                              w.press(tk::Key::End);  // no selection: the text is full
                              w.type("X");
                          },
                          [&] {
                              EXPECT_EQ(qv::RName::txtRename().text(), "ABCDEFGH.MOD");
                              EXPECT_EQ(w.bells(), bells + 1);
                              w.press(tk::Key::Esc);
                          }});
    EXPECT_TRUE(steps.runAfter([&] { clickCommand(w, 4); }));
}

// DOS names ignore case: OK on the name as shown is an unchanged name, also for one in lower case.
TEST(RenameCase, AnUntouchedNameInLowerCaseStaysAsItIsWithABeep) {
    ProgramWorld w;
    qvtest::startInMods(w, {"song.mod"}, 0);
    int bells = 0;
    DialogSteps steps(w, {[&] {
                              bells = w.bells();
                              w.press(tk::Key::Enter);
                          },
                          [&] {
                              // The window stays open after the beep, so the step must leave it
                              // with Esc.
                              EXPECT_TRUE(w.form("RName").visible());
                              EXPECT_EQ(w.bells(), bells + 1);
                              w.press(tk::Key::Esc);
                          }});
    EXPECT_TRUE(steps.runAfter([&] { clickCommand(w, 4); }));
    // The two checks tell the names apart only on a host file system that heeds case.
    EXPECT_TRUE(fs::exists(w.hostPath("MODS/song.mod")));
    EXPECT_FALSE(fs::exists(w.hostPath("MODS/SONG.MOD")));
}

// Two files of one deep directory: each confirmation names its own file.
TEST(WholeNames, TheDeleteAndMoveWindowsNameTheFileWithTheDirectoryShortened) {
    ProgramWorld w;
    for (const char* f : {"01_first_track.mod", "02_second_track.mod"}) w.touch(std::string("MUSIC/Artist_Name/Album_Title/") + f);
    w.cd("C:\\MUSIC\\Artist_Name\\Album_Title");
    w.start();
    std::vector<std::string> shown;
    // Esc answers the Delete window, so both files are still there for the Move window afterwards.
    const auto look = [&] {
        shown.push_back(w.caption(qv::Kill1::lblKillMsg));
        w.press(tk::Key::Esc);
    };
    for (int file : {0, 1}) {
        w.file1().setListIndex(file);
        DialogSteps steps(w, {look});
        EXPECT_TRUE(steps.runAfter([&] { clickCommand(w, 3); }));
    }
    DialogSteps steps(w, {[&] {
        shown.push_back(w.caption(qv::Move1::lblMoveBody, 3));
        shown.push_back(w.caption(qv::Move1::lblMoveBody, 1));
        w.press(tk::Key::Esc);
    }});
    EXPECT_TRUE(steps.runAfter([&] { clickCommand(w, 2); }));
    // With Album_Title the first path has 37 characters. The second would have 38, and there that
    // directory gives way too, while the file name stays whole. The Move window's short form fits
    // the name into 12 characters, keeping its start and extension, and gives the directory in
    // full.
    EXPECT_EQ(shown, (std::vector<std::string>{"C:\\...\\Album_Title\\01_first_track.mod",
                                               "C:\\...\\02_second_track.mod", "02_se....mod",
                                               "C:\\MUSIC\\Artist_Name\\Album_Title"}));
    EXPECT_TRUE(fs::exists(w.hostPath("MUSIC/Artist_Name/Album_Title/01_first_track.mod")));
}

}  // namespace
