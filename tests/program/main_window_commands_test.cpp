// The main window's Play, its error when no player is set, the file list's double-click, and the
// reselection after a file went away.
#include <filesystem>

#include <gtest/gtest.h>

#include "DULVO1/main_window.h"
#include "forms/Dulvo1.h"
#include "forms/Err_1.h"
#include "support/program_world.h"

namespace {

using qvtest::ProgramWorld;
using tk::Key;

// One run of Play: the set's program and switches, the file to play, and the exact line the
// interpreter should get.
struct LineCase {
    const char* name;
    const char* program;
    const char* switches;
    const char* directory;  // DOS path of the directory shown
    const char* file;
    std::string expected;
};

// Without switches the line ends in a blank, and in the root only one backslash stands before the
// file name. The last case expects all 146 characters (7 for the program and its blank, 130 for
// the directory and its backslash, 9 for the file and the final blank), so the line must not be
// cut to DOS's limit.
const LineCase kLines[] = {
    {"subdirectory", "GUSMOD", "", "C:\\MODS", "SONG.MOD", "GUSMOD C:\\MODS\\SONG.MOD "},
    {"root", "GUSMOD", "", "C:\\", "SONG.MOD", "GUSMOD C:\\SONG.MOD "},
    {"switches", "XMP", "-N", "C:\\MODS", "SONG.MOD", "XMP C:\\MODS\\SONG.MOD -N"},
    {"deeper", "GUSMOD", "/Q", "C:\\MODS\\OLD", "SONG.MOD", "GUSMOD C:\\MODS\\OLD\\SONG.MOD /Q"},
    {"longer than DOS allows", "GUSMOD", "",
     "C:\\A-DIRECTORY-NAME-OF-SIXTY-CHARACTERS-TO-MAKE-A-LONG-PLAYER-LINE\\"
     "AND-ANOTHER-ONE-OF-ABOUT-SIXTY-CHARACTERS-FOR-THE-SAME-PURPOSE",
     "SONG.MOD",
     "GUSMOD C:\\A-DIRECTORY-NAME-OF-SIXTY-CHARACTERS-TO-MAKE-A-LONG-PLAYER-LINE\\"
     "AND-ANOTHER-ONE-OF-ABOUT-SIXTY-CHARACTERS-FOR-THE-SAME-PURPOSE\\SONG.MOD "},
};

// One Player Set, the default, with the given program and switches.
void OneSet(ProgramWorld& w, const std::string& program, const std::string& switches) {
    w.writeConfig({ProgramWorld::playerSet("Only", program, "*.MOD", switches, "", 1)});
}

TEST(MainWindowPlay, ThePlayerLineIsProgramPathAndSwitches) {
    for (const LineCase& c : kLines) {
        SCOPED_TRACE(c.name);
        // A new world for each case keeps the files, configuration and recorded command lines of
        // one case out of the next.
        ProgramWorld w;
        OneSet(w, c.program, c.switches);
        w.touch(std::string(c.directory) + "\\" + c.file);
        w.cd(c.directory);
        w.start();
        std::vector<msdos::PlayerLine> seen;
        // Copies the line during the call, because the test looks at its parts after the run has
        // ended. A null pointer would mean a shell and is passed over.
        w.interpreter().hook = [&](const msdos::PlayerLine* line) {
            if (line) seen.push_back(*line);
            return msdos::RunOutcome{};
        };
        w.alt('p');
        w.runUntilIdle();
        EXPECT_EQ(w.commandLines(), std::vector<std::string>{c.expected});
        ASSERT_EQ(seen.size(), 1u);
        // The joined text can't show where the program ends and the switches begin, so the parts
        // are compared as well.
        EXPECT_EQ(seen[0].program, c.program);
        EXPECT_EQ(seen[0].switches, c.switches);
    }
}

TEST(MainWindowPlay, ADoubleClickOnAFileRunsWhatPlayRuns) {
    ProgramWorld w;
    OneSet(w, "XMP", "-N");
    w.touch("MODS/A.MOD");
    w.touch("MODS/B.MOD");
    w.cd("C:\\MODS");
    w.start();
    w.alt('f');
    // Picks the second file. With the first, a double-click that ignored the row, or a return that
    // lost the position, could go unnoticed.
    w.press(Key::Down);
    w.alt('p');
    w.runUntilIdle();
    ASSERT_EQ(w.commandLines().size(), 1u);
    ASSERT_EQ(w.file1().fileName(), "B.MOD");  // the run came back to the same file

    // The click needs a row within the visible part of the list, hence the index less the top
    // index: item 1 in an unscrolled list is row 1.
    w.doubleClickControl(qv::Dulvo1::File1, w.file1().listIndex() - w.file1().topIndex(), 1);
    w.runUntilIdle();
    ASSERT_EQ(w.commandLines().size(), 2u);
    EXPECT_EQ(w.commandLines()[1], w.commandLines()[0]);
    EXPECT_EQ(w.commandLines()[0], "XMP C:\\MODS\\B.MOD -N");
}

// Answers every error dialog with OK, noting what it said.
struct ErrorDialogs {
    // The idle callback keeps this object's address and a reference to the world, so the object
    // must stay where it was built for as long as events are run.
    explicit ErrorDialogs(ProgramWorld& w) {
        w.backend().onIdle = [this, &w] {
            // Idle also comes when no dialog is up. Loaded is asked first, so the form is looked
            // up only once it exists.
            if (!w.loaded("Err_1") || !w.form("Err_1").visible()) return;
            seen.push_back({w.caption(qv::Err_1::LblErrHead), w.caption(qv::Err_1::LblErr_1)});
            // The captions are read before this key, since OK unloads the dialog.
            w.press(Key::Enter);
        };
    }
    // Heading and message of each dialog, in the order they appeared.
    std::vector<std::pair<std::string, std::string>> seen;
};

TEST(MainWindowPlay, WithoutAProgramTheErrorDialogSaysSoAndNothingRuns) {
    ProgramWorld w;
    // Switches without a program still count as no player.
    OneSet(w, "", "-N");
    w.touch("MODS/A.MOD");
    w.cd("C:\\MODS");
    w.start();
    ErrorDialogs dialogs(w);
    w.alt('d');  // away from the file list, so the final step has something to do
    w.alt('p');
    w.runUntilIdle();
    EXPECT_FALSE(w.exhaustedInModal());
    ASSERT_EQ(dialogs.seen.size(), 1u);
    EXPECT_EQ(dialogs.seen[0].first, "No Player Specified");
    EXPECT_EQ(dialogs.seen[0].second,
              "You have not specified a CommandLine for your player.  Please select Options to "
              "do so.");
    EXPECT_TRUE(w.commandLines().empty());
    EXPECT_FALSE(w.loaded("Err_1"));
    EXPECT_TRUE(w.focusIs(qv::Dulvo1::File1));
    EXPECT_EQ(w.bells(), 1);
}

TEST(MainWindowPlay, TwoErrorsInARowRingTheBellTwice) {
    ProgramWorld w;
    OneSet(w, "", "");
    w.touch("MODS/A.MOD");
    w.cd("C:\\MODS");
    w.start();
    ErrorDialogs dialogs(w);
    w.alt('p');
    w.runUntilIdle();
    w.press(Key::Enter);  // the file list has the focus again: Enter is Play
    w.runUntilIdle();
    EXPECT_EQ(dialogs.seen.size(), 2u);
    EXPECT_EQ(w.bells(), 2);
    EXPECT_TRUE(w.commandLines().empty());
}

// ReselectAfterRemoval after the file at a position went away behind the list's back.
struct RemovalCase {
    const char* name;
    std::vector<std::string> files;
    // Both the selected position and the file that is deleted.
    int selected;
    int expectedIndex;
    std::string expectedFile;
};

TEST(MainWindowPlay, ReselectAfterRemovalKeepsThePositionOrTheNewLast) {
    // With three files and position 1 removed, C.MOD moves up into position 1. With position 2
    // removed, only 0 and 1 remain, so the selection falls back to 1. An emptied list gives -1 and
    // an empty name.
    const RemovalCase cases[] = {
        {"a middle file", {"A.MOD", "B.MOD", "C.MOD"}, 1, 1, "C.MOD"},
        {"the last file", {"A.MOD", "B.MOD", "C.MOD"}, 2, 1, "B.MOD"},
        {"the only file", {"A.MOD"}, 0, -1, ""},
    };
    for (const RemovalCase& c : cases) {
        SCOPED_TRACE(c.name);
        ProgramWorld w;
        for (const auto& f : c.files) w.touch("MODS/" + f);
        w.cd("C:\\MODS");
        w.start();
        w.file1().setListIndex(c.selected);
        // Deletes on the host after the selection is made, so the list still holds the old names
        // until ReselectAfterRemoval brings it up to date.
        std::filesystem::remove(w.hostPath("MODS/" + c.files[static_cast<std::size_t>(c.selected)]));
        qv::ReselectAfterRemoval();
        EXPECT_EQ(w.file1().listCount(), static_cast<int>(c.files.size()) - 1);
        EXPECT_EQ(w.file1().listIndex(), c.expectedIndex);
        EXPECT_EQ(w.file1().fileName(), c.expectedFile);
        // True when at least one file is left after the removal; the list and the first six
        // buttons must then be usable, and otherwise disabled.
        const bool any = c.files.size() > 1;
        EXPECT_EQ(w.file1().enabled(), any);
        for (int i = 0; i <= 5; ++i) EXPECT_EQ(w.command1(i).enabled(), any) << i;
    }
}

}  // namespace
