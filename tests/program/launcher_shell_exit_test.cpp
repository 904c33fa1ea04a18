// The DOS shell comes back to the directory the window showed; the start directory is taken once
// and Exit returns to it.
#include <gtest/gtest.h>

#include "GLOBAL/state.h"
#include "forms/Dulvo1.h"
#include "msdos/dos_view.h"
#include "support/program_world.h"
#include "toolkit/command_button.h"

namespace {

using qvtest::ProgramWorld;
using tk::Key;

TEST(LauncherShell, TheShellsChangesOfDriveAndDirectoryAreUndone) {
    ProgramWorld w;
    w.touch("MODS/A.MOD");
    w.mkdir("OTHER");
    w.addDrive('D');
    w.mkdir("D:\\X");
    w.cd("C:\\MODS");
    w.start();
    std::vector<std::string> during;
    // Stands in for the shell and runs while the program waits for it. A null line marks a shell;
    // a player run passes its line.
    w.interpreter().hook = [&](const msdos::PlayerLine* line) {
        EXPECT_EQ(line, nullptr);
        // Takes the newest console line as the shell begins, which shows that the hint was printed
        // before the hand-over and not after it.
        during.push_back(w.backend().console.empty() ? "" : w.backend().console.back());
        auto& dos = w.dosView();
        // Each drive has its own current directory, so C: is moved before the switch to D:.
        // Restoring only the drive would leave C: in OTHER, and restoring only the directory would
        // leave D: current.
        dos.changeDir("C:\\OTHER");
        dos.setCurrentDrive('D');
        dos.changeDir("D:\\X");
        return msdos::RunOutcome{};
    };
    w.alt('o');
    w.runUntilIdle();
    EXPECT_EQ(during, std::vector<std::string>{"Type EXIT to return to Quorvane v1.40"});
    EXPECT_EQ(w.commandLines(), std::vector<std::string>{"<shell>"});
    EXPECT_EQ(w.dosView().currentDrive(), 'C');
    EXPECT_EQ(w.dosView().currentDir('C'), "C:\\MODS");
    EXPECT_EQ(w.dir2().path(), "C:\\MODS");
    EXPECT_EQ(w.file1().fileName(), "A.MOD");
    EXPECT_TRUE(w.focusIs(qv::Dulvo1::File1));
    EXPECT_EQ(w.backend().suspends, 1);
    EXPECT_EQ(w.backend().resumes, 1);
}

TEST(LauncherStartDir, OnlyTheFirstLoadRecordsTheStartDirectory) {
    ProgramWorld w;
    w.touch("MODS/A.MOD");
    w.touch("OTHER/B.MOD");
    w.cd("C:\\MODS");
    w.start();
    EXPECT_EQ(qv::State.StartPath, "C:\\MODS");
    // Moves away before the run, so the main window's second load happens in OTHER. Recording the
    // start directory again there would change StartPath.
    w.dir2().setPath("C:\\OTHER");
    w.alt('p');
    w.runUntilIdle();
    ASSERT_EQ(w.commandLines(), std::vector<std::string>{"GUSMOD C:\\OTHER\\B.MOD "});
    EXPECT_EQ(w.dir2().path(), "C:\\OTHER");
    EXPECT_EQ(qv::State.StartPath, "C:\\MODS");
}

TEST(LauncherExit, ExitReturnsToTheStartDriveAndDirectoryWithStatusZero) {
    ProgramWorld w;
    w.touch("MODS/A.MOD");
    w.addDrive('D');
    w.cd("C:\\MODS");
    w.start();
    w.dir2().setPath("C:\\");  // another directory of the start drive, then another drive
    w.drive1().setDrive("d:");
    // Both must have moved by now, or the checks after Exit would pass without anything being
    // restored.
    ASSERT_EQ(w.dosView().currentDrive(), 'D');
    ASSERT_EQ(w.dosView().currentDir('C'), "C:\\");
    // Counted right before Exit, so that the one extra clear below belongs to Exit and not to
    // start-up.
    const int clears = w.backend().clears;

    w.alt('x');
    w.runUntilIdle();
    ASSERT_EQ(w.endStatus(), 0);
    EXPECT_EQ(w.dosView().currentDrive(), 'C');
    EXPECT_EQ(w.dosView().currentDir('C'), "C:\\MODS");
    for (const char* form : {"Dulvo1", "JBox", "Err_1"}) EXPECT_FALSE(w.loaded(form)) << form;
    EXPECT_EQ(w.backend().clears, clears + 1);
    EXPECT_TRUE(w.commandLines().empty());
}

// The mouse clicks Exit when its button goes up over it; moving off first keeps the program.
TEST(LauncherExit, ExitEndsWhenTheMouseButtonGoesUpOverIt) {
    ProgramWorld w;
    w.touch("MODS/A.MOD");
    w.cd("C:\\MODS");
    w.start();
    // The position is computed from this button, so its caption is checked first: another button
    // at index 9 would make the clicks below meaningless.
    tk::CommandButton& exit = w.command1(9);
    ASSERT_EQ(exit.caption(), "E&xit");
    const int row = exit.screenRow() + 1, col = exit.screenCol() + 3;
    w.backend().press(row, col);
    w.runUntilIdle();
    EXPECT_FALSE(w.endStatus()) << "ended on the press";
    EXPECT_TRUE(w.loaded("Dulvo1"));
    // Three rows up is off the button. The release there must also drop the earlier press, so that
    // the next click starts afresh.
    w.backend().drag(row - 3, col);
    w.backend().release(row - 3, col);
    w.runUntilIdle();
    EXPECT_FALSE(w.endStatus()) << "ended after moving off";
    w.backend().press(row, col);
    // Press and release may differ in column: two columns on still counts as over the button.
    w.backend().release(row, col + 2);
    w.runUntilIdle();
    EXPECT_EQ(w.endStatus(), 0);
}

// A queue keeps the JukeBox window loaded, hidden; Exit unloads it with the rest.
TEST(LauncherExit, ExitUnloadsAHiddenJukeBoxToo) {
    ProgramWorld w;
    w.touch("MODS/A.MOD");
    w.cd("C:\\MODS");
    w.start();
    w.alt('q');
    w.runUntilIdle();
    // Without this the last check on JBox would also hold if the queue had never loaded it.
    ASSERT_TRUE(w.loaded("JBox"));
    w.alt('x');
    w.runUntilIdle();
    EXPECT_EQ(w.endStatus(), 0);
    EXPECT_FALSE(w.loaded("JBox"));
    EXPECT_FALSE(w.loaded("Dulvo1"));
}

}  // namespace
