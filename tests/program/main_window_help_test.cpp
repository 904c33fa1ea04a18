// The help line and the default button follow the focus in the main window.
#include <gtest/gtest.h>

#include "forms/Dulvo1.h"
#include "support/program_world.h"

namespace {

using qvtest::ProgramWorld;

enum class Default { Unchanged, Off, On };

struct FocusRow {
    const char* control;
    int index;
    const char* help;  // nullptr: the help line stays as it was
    Default play;
};

const FocusRow kRows[] = {
    {"Command1", 0, "Play selected file.", Default::Unchanged},
    {"Command1", 1, "Queue selected file to the JukeBox.", Default::Unchanged},
    {"Command1", 2, "Move selected file to another directory.", Default::Unchanged},
    {"Command1", 3, "Delete selected file from disk.", Default::Unchanged},
    {"Command1", 4, "Rename selected file.", Default::Unchanged},
    {"Command1", 5, "Show JukeBox module control.", Default::Unchanged},
    {"Command1", 6, "Change Options (i.e., command line, switches, etc.).", Default::Unchanged},
    {"Command1", 7, "About Quorvane v1.40 and the author.", Default::Unchanged},
    {"Command1", 8, "Shell out to DOS. Type EXIT to return.", Default::Unchanged},
    {"Command1", 9, "Exit Quorvane v1.40", Default::Unchanged},
    {"Dir2", -1, "Select current working directory.  Double-click or ENTER to select.",
     Default::Off},
    {"Drive1", -1, "Select current working drive. Alt + \x19\x18 for drop-down list.",
     Default::Off},
    {"File1", -1, "Select file to play. Hit ENTER, PLAY button, or double-click to start play.",
     Default::On},
    {"cmb1", -1, nullptr, Default::Off},
};

// Each row is entered twice: from the file list (Play is the default) and from the directory
// list (it is not), so that "unchanged" is told apart from "on" and "off".
TEST(MainWindowHelp, EveryControlSetsItsHelpLineAndTheDefaultButton) {
    for (const char* before : {"File1", "Dir2"}) {
        for (const FocusRow& row : kRows) {
            SCOPED_TRACE(std::string(before) + " then " + row.control + "(" +
                         std::to_string(row.index) + ")");
            ProgramWorld w;
            w.touch("MODS/A.MOD");
            w.cd("C:\\MODS");
            w.start();
            w.app().setFocus(w.control("Dulvo1", before));
            const std::string helpBefore = w.helpLine();
            const bool defaultBefore = w.command1(0).isDefault();
            ASSERT_FALSE(helpBefore.empty());

            w.app().setFocus(w.control("Dulvo1", row.control, row.index));
            ASSERT_TRUE(w.focusIs("Dulvo1", row.control, row.index));
            EXPECT_EQ(w.helpLine(), row.help ? std::string(row.help) : helpBefore);
            const bool expected = row.play == Default::Unchanged ? defaultBefore
                                                                 : row.play == Default::On;
            EXPECT_EQ(w.command1(0).isDefault(), expected);
        }
    }
}

// Play's flag is only taken away, never given to another button, so Enter in the directory list
// reaches the list, and Enter in the file list plays.
TEST(MainWindowHelp, EnterPlaysFromTheFileListOnly) {
    ProgramWorld w;
    w.touch("MODS/A.MOD");
    w.cd("C:\\MODS");
    w.start();
    w.app().setFocus(qv::Dulvo1::Dir2());
    w.press(tk::Key::Enter);
    w.runUntilIdle();
    EXPECT_TRUE(w.commandLines().empty());
    for (int i = 0; i <= 9; ++i) EXPECT_FALSE(w.command1(i).isDefault()) << i;

    w.alt('f');
    w.press(tk::Key::Enter);
    w.runUntilIdle();
    EXPECT_EQ(w.commandLines(), std::vector<std::string>{"GUSMOD C:\\MODS\\A.MOD "});
}

}  // namespace
