// The Rename dialog through the main window's Rename button.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "forms/RName.h"
#include "program/dialog_steps.h"
#include "program/file_dialogs.h"
#include "support/program_world.h"
#include "toolkit/command_button.h"
#include "toolkit/text_box.h"

namespace {

namespace fs = std::filesystem;
using qvtest::DialogSteps;
using qvtest::ProgramWorld;
using qvtest::contents;
using qvtest::startInMods;

// Directory iteration has no fixed order, so the names are sorted: the tests compare the whole
// list, which also shows that no extra file was left behind. Letter case is kept, so song.mod and
// SONG.MOD count as different.
std::vector<std::string> hostNames(ProgramWorld& w) {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(w.hostPath("MODS")))
        names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// Used in two ways: passed to runAfter, where the DialogSteps look at the dialog while it is open,
// or called directly, with the keys sent after it and runUntilIdle before the checks.
void openRename(ProgramWorld& w) { qvtest::clickCommand(w, 4); }

TEST(RenameDialog, OpensWithTheOldNameSelectedAndOkAsDefault) {
    ProgramWorld w;
    startInMods(w, {"SONG.MOD"}, 0);
    DialogSteps steps(w, {[&] {
        EXPECT_TRUE(w.form("RName").visible());
        EXPECT_TRUE(w.focusIs(qv::RName::txtRename));
        EXPECT_EQ(qv::RName::txtRename().text(), "SONG.MOD");
        // Start 0 and length 8 cover the whole of SONG.MOD (4 + 1 + 3), so the first character
        // typed replaces the old name.
        EXPECT_EQ(qv::RName::txtRename().selStart(), 0);
        EXPECT_EQ(qv::RName::txtRename().selLength(), 8);
        EXPECT_TRUE(qv::RName::cmdRename(0).isDefault());
        w.press(tk::Key::Esc);
    }});
    EXPECT_TRUE(steps.runAfter([&] { openRename(w); }));
    EXPECT_FALSE(w.loaded("RName"));
    EXPECT_EQ(hostNames(w), std::vector<std::string>{"SONG.MOD"});
    EXPECT_EQ(w.bells(), 0);
}

TEST(RenameDialog, LowerCaseTypedIsStoredInUpperCaseAndListed) {
    ProgramWorld w;
    // The neighbours give the position check its meaning: TUNE.MOD still sorts between A.MOD and
    // Z.MOD, so the index stays 1. A new name that sorted elsewhere would need another index
    // below.
    startInMods(w, {"A.MOD", "SONG.MOD", "Z.MOD"}, 1);
    openRename(w);
    w.type("tune.mod");  // replaces the selected old name
    w.press(tk::Key::Enter);
    w.runUntilIdle();
    EXPECT_FALSE(w.exhaustedInModal());
    EXPECT_EQ(hostNames(w), (std::vector<std::string>{"A.MOD", "TUNE.MOD", "Z.MOD"}));
    // The files start with their own names as contents, so the old name in here shows that this is
    // the same file renamed, not a new one.
    EXPECT_EQ(contents(w.hostPath("MODS/TUNE.MOD")), "SONG.MOD");
    ASSERT_EQ(w.file1().listCount(), 3);
    EXPECT_EQ(w.file1().item(1), "TUNE.MOD");
    EXPECT_EQ(w.file1().listIndex(), 1);  // the same position, now the new name
    EXPECT_EQ(w.file1().fileName(), "TUNE.MOD");
    EXPECT_EQ(w.bells(), 0);
    EXPECT_FALSE(w.loaded("RName"));
}

// Taken as a bare name, "A:B.MOD" would stand for B.MOD on drive A:.
TEST(RenameDialog, ANameWithAColonSecondIsRenamedInItsDirectoryNotOnADrive) {
    ProgramWorld w;
    startInMods(w, {"A:B.MOD", "C.MOD"}, 0);
    // ASSERT, since the rest proves nothing unless the list shows the name whole, colon included.
    ASSERT_EQ(w.file1().fileName(), "A:B.MOD");
    openRename(w);
    w.type("NEW.MOD");
    w.press(tk::Key::Enter);
    w.runUntilIdle();
    EXPECT_FALSE(w.exhaustedInModal());
    EXPECT_EQ(hostNames(w), (std::vector<std::string>{"C.MOD", "NEW.MOD"}));
    EXPECT_EQ(contents(w.hostPath("MODS/NEW.MOD")), "A:B.MOD");
    EXPECT_EQ(w.bells(), 0);
}

// Each refusal: one beep, the dialog still open with the text as typed, no file changed.
TEST(RenameDialog, RefusedNamesBeepOnceAndKeepTheDialogOpen) {
    struct Case {
        const char* label;
        const char* typed;  // replaces the selected name; "" deletes it
    } cases[] = {
        {"only the letter case changed", "song.mod"},
        {"the same name", "SONG.MOD"},
        {"an empty name", ""},
        {"a name that is taken", "tune.mod"},
        {"taken, in another case", "Tune.Mod"},
    };
    // A new world for each case, so the beeps count from 0 and no case sees the files of the one
    // before.
    for (const Case& c : cases) {
        ProgramWorld w;
        startInMods(w, {"SONG.MOD", "TUNE.MOD"}, 0);
        const std::string typed = c.typed;
        DialogSteps steps(w, {
            [&] {
                // Typing an empty string would send no key and leave the old name in place;
                // Backspace deletes the selection and so empties the box.
                if (typed.empty()) w.press(tk::Key::Backspace);
                else w.type(typed);
                w.press(tk::Key::Enter);
            },
            [&] {
                // Checked one step after the Enter, because keys sent in a step have taken effect
                // by the next one.
                EXPECT_EQ(w.bells(), 1) << c.label;
                EXPECT_TRUE(w.form("RName").visible()) << c.label;
                EXPECT_EQ(w.form("RName").tag(), "") << c.label;
                EXPECT_EQ(qv::RName::txtRename().text(), typed) << c.label;
                // A refusal leaves the dialog open, so the step has to close it itself.
                w.press(tk::Key::Esc);
            },
        });
        EXPECT_TRUE(steps.runAfter([&] { openRename(w); })) << c.label;
        EXPECT_EQ(hostNames(w), (std::vector<std::string>{"SONG.MOD", "TUNE.MOD"})) << c.label;
        EXPECT_EQ(contents(w.hostPath("MODS/SONG.MOD")), "SONG.MOD") << c.label;
        // For the two taken names this shows that the other file was not overwritten.
        EXPECT_EQ(contents(w.hostPath("MODS/TUNE.MOD")), "TUNE.MOD") << c.label;
        EXPECT_EQ(w.file1().fileName(), "SONG.MOD") << c.label;
    }
}

// A file shown as song.mod: OK on the name as shown renames nothing, while a change of its letter
// case that the user typed renames it, to the upper-cased name.
TEST(RenameDialog, TheNameAsShownIsRefusedAndATypedCaseChangeRenames) {
    struct Case {
        const char* label;
        const char* typed;  // nullptr: the name is left as shown
        int bells;
        const char* hostName;
    } cases[] = {
        {"untouched", nullptr, 1, "song.mod"},
        {"typed in upper case", "SONG.MOD", 0, "SONG.MOD"},
        {"typed in mixed case", "Song.Mod", 0, "SONG.MOD"},
    };
    for (const Case& c : cases) {
        ProgramWorld w;
        startInMods(w, {"song.mod"}, 0);
        openRename(w);
        if (c.typed) w.type(c.typed);
        w.press(tk::Key::Enter);
        // The beep count also tells whether the dialog is still open: the refused case needs Esc
        // to close it, while an accepted name has closed it already.
        if (c.bells) w.press(tk::Key::Esc);
        w.runUntilIdle();
        EXPECT_FALSE(w.exhaustedInModal()) << c.label;
        EXPECT_EQ(w.bells(), c.bells) << c.label;
        // Compared with exact case: "Song.Mod" has to end as SONG.MOD on the host, not as it was
        // typed.
        EXPECT_EQ(hostNames(w), std::vector<std::string>{c.hostName}) << c.label;
        EXPECT_EQ(w.file1().fileName(), c.hostName) << c.label;
    }
}

// The limit is 12 characters, 8 + 1 + 3, counted over the whole text even when all of it is
// selected. That is why the first X is lost here, although typing over the 8 characters of
// SONG.MOD works.
TEST(RenameDialog, ATwelveCharacterNameTakesNoLetterUntilBackspaceShortensIt) {
    ProgramWorld w;
    startInMods(w, {"ABCDEFGH.MOD"}, 0);
    DialogSteps steps(w, {
        [&] { w.type("X"); },
        [&] {
            EXPECT_EQ(qv::RName::txtRename().text(), "ABCDEFGH.MOD");  // swallowed, selection or not
            // End drops the selection, so Backspace takes one character and leaves ABCDEFGH.MO. At
            // 11 characters the X fits; the text is then 12 long again and the Y is refused.
            w.press(tk::Key::End);
            w.press(tk::Key::Backspace);
            w.type("X");
        },
        [&] {
            EXPECT_EQ(qv::RName::txtRename().text(), "ABCDEFGH.MOX");
            w.type("Y");
        },
        [&] {
            EXPECT_EQ(qv::RName::txtRename().text(), "ABCDEFGH.MOX");
            w.press(tk::Key::Enter);
        },
    });
    EXPECT_TRUE(steps.runAfter([&] { openRename(w); }));
    EXPECT_TRUE(fs::exists(w.hostPath("MODS/ABCDEFGH.MOX")));
    EXPECT_FALSE(fs::exists(w.hostPath("MODS/ABCDEFGH.MOD")));
}

TEST(RenameDialog, ASecondDotIsSwallowedUntilTheFirstIsDeleted) {
    ProgramWorld w;
    startInMods(w, {"SONG.MOD"}, 0);
    DialogSteps steps(w, {
        [&] {
            // Without End the whole name would still be selected; the caret also has to be at the
            // end for the Backspaces that follow.
            w.press(tk::Key::End);
            w.type(".");
        },
        [&] {
            EXPECT_EQ(qv::RName::txtRename().text(), "SONG.MOD");
            // Four Backspaces remove ".MOD", the dot included, so the dot of ".x" is the first
            // again and is taken. The box keeps the small x; the file gets the capital.
            for (int i = 0; i < 4; ++i) w.press(tk::Key::Backspace);
            w.type(".x");
        },
        [&] {
            EXPECT_EQ(qv::RName::txtRename().text(), "SONG.x");
            w.press(tk::Key::Enter);
        },
    });
    EXPECT_TRUE(steps.runAfter([&] { openRename(w); }));
    EXPECT_TRUE(fs::exists(w.hostPath("MODS/SONG.X")));
}

// The box is 14 columns inside its border; the old name fills it, and the new one must show.
TEST(RenameDialog, TypingOverALongSelectedNameShowsTheNewNameFromItsStart) {
    ProgramWorld w;
    // 251 + 4 makes 255 characters, the longest name common Linux file systems take. It can be
    // typed over because the key filter treats a text of exactly 12 as full, not a longer one.
    const std::string longName = std::string(251, 'L') + ".MOD";
    startInMods(w, {longName}, 0);
    // Reads the drawn cells instead of the text property, so that scrolling shows. The 1s step
    // over the top and left border, and the 2 takes both side borders off the width. For use
    // inside the steps, while the box is on the screen.
    auto boxText = [&] {
        const tk::Control& box = qv::RName::txtRename();
        return w.screen().rowText(box.screenRow() + 1).substr(box.screenCol() + 1, box.width() - 2);
    };
    DialogSteps steps(w, {
        [&] {
            // Nine L's and ".MOD" are 13 cells; the 14th is blank, for the caret after the last
            // character.
            EXPECT_EQ(boxText(), "LLLLLLLLL.MOD ") << "the end of the name, where the caret is";
            w.type("n");
        },
        [&] {
            // The box had scrolled to the end of the long name. If it kept that position after the
            // replacement, the single letter would be out of view.
            EXPECT_EQ(boxText(), "n             ");
            w.type("ew.mod");
        },
        [&] {
            EXPECT_EQ(boxText(), "new.mod       ");
            w.press(tk::Key::Esc);
        },
    });
    EXPECT_TRUE(steps.runAfter([&] { openRename(w); }));
}

TEST(RenameDialog, CharactersOutsideFileNamesNeverReachTheText) {
    ProgramWorld w;
    startInMods(w, {"SONG.MOD"}, 0);
    DialogSteps steps(w, {
        [&] {
            // Of these 13 characters the space, *, ?, \, : and code 0x82 are dropped, which leaves
            // 7, well below 12, so the length limit plays no part. The letter after \x82 must not
            // be a hexadecimal digit, or it would become part of the escape; g is not one.
            w.type("a b*c?d\\e:f\x82g");
        },
        [&] {
            EXPECT_EQ(qv::RName::txtRename().text(), "abcdefg");
            w.press(tk::Key::Esc);
        },
    });
    EXPECT_TRUE(steps.runAfter([&] { openRename(w); }));
    EXPECT_EQ(hostNames(w), std::vector<std::string>{"SONG.MOD"});
}

}  // namespace
