// A player run closes the windows, hands the terminal to the player and brings the main window
// back with the same Player Set and the same file position.
#include <gtest/gtest.h>

#include "DULVO1/playersets/player_sets.h"
#include "GLOBAL/state.h"
#include "forms/Dulvo1.h"
#include "forms/Err_1.h"
#include "msdos/dos_view.h"
#include "support/program_world.h"
#include "toolkit/combo_box.h"

namespace {

using qvtest::ProgramWorld;
using tk::Key;

// DULVO.CFG in creation order: Zed before Alpha, so the name order differs from the file order.
void TwoSets(ProgramWorld& w) {
    w.writeConfig({ProgramWorld::playerSet("Zed", "XMP", "*.XM", "-N", "", 0),
                   ProgramWorld::playerSet("Alpha", "GUSMOD", "*.MOD", "", "", 1)});
    for (const char* f : {"A.XM", "B.XM", "C.XM", "A.MOD"}) w.touch(std::string("MODS/") + f);
    w.cd("C:\\MODS");
}

tk::ComboBox& SetList() { return qv::Dulvo1::cmb1(); }

TEST(LauncherRun, TheSameSetAndFileAreCurrentAfterARun) {
    ProgramWorld w;
    TwoSets(w);
    const std::string config = w.configBytes();
    w.start();
    ASSERT_EQ(SetList().listIndex(), 0);  // Alpha, the default, first by name
    w.alt('c');
    w.press(Key::Down);  // Zed
    w.alt('f');
    w.press(Key::Down);  // B.XM
    w.press(Key::Enter);
    w.runUntilIdle();

    EXPECT_EQ(w.commandLines(), std::vector<std::string>{"XMP C:\\MODS\\B.XM -N"});
    EXPECT_EQ(qv::State.HandSet, 2);
    EXPECT_EQ(qv::State.HandFileIdx, 2);
    EXPECT_EQ(qv::State.CurrentSet, 2);
    EXPECT_EQ(SetList().listIndex(), 1);
    EXPECT_EQ(w.caption(qv::Dulvo1::lblOptns, 3), "Zed");
    EXPECT_EQ(w.file1().pattern(), "*.XM");
    EXPECT_EQ(w.file1().listIndex(), 1);
    EXPECT_EQ(w.file1().fileName(), "B.XM");
    EXPECT_TRUE(w.focusIs(qv::Dulvo1::File1));
    EXPECT_EQ(w.configBytes(), config);  // a run writes nothing
}

TEST(LauncherRun, TheWindowsAreClosedWhileThePlayerHasTheTerminal) {
    ProgramWorld w;
    w.touch("MODS/A.MOD");
    w.cd("C:\\MODS");
    w.start();
    struct Seen {
        bool mainLoaded, jboxLoaded;
        int suspends, resumes, clears;
        std::string dosDir;
    };
    std::vector<Seen> seen;
    w.interpreter().hook = [&](const msdos::PlayerLine*) {
        seen.push_back({w.loaded("Dulvo1"), w.loaded("JBox"), w.backend().suspends,
                        w.backend().resumes, w.backend().clears,
                        w.dosView().currentDir(w.dosView().currentDrive())});
        return msdos::RunOutcome{};
    };
    const int clearsBefore = w.backend().clears;
    w.alt('p');
    w.runUntilIdle();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_FALSE(seen[0].mainLoaded);
    EXPECT_FALSE(seen[0].jboxLoaded);
    EXPECT_EQ(seen[0].suspends, 1);
    EXPECT_EQ(seen[0].resumes, 0);
    EXPECT_EQ(seen[0].clears, clearsBefore + 1);
    EXPECT_EQ(seen[0].dosDir, "C:\\MODS");  // the player runs in the directory shown
    EXPECT_EQ(w.backend().resumes, 1);
    EXPECT_TRUE(w.form("Dulvo1").visible());
    EXPECT_FALSE(w.loaded("JBox"));  // an empty queue hands nothing over
}

// The run leaves whatever directory the player went to; the window shows that one.
TEST(LauncherRun, AfterAPlayerTheDirectoryIsWhateverThePlayerLeft) {
    ProgramWorld w;
    w.touch("MODS/A.MOD");
    w.touch("OTHER/X.MOD");
    w.cd("C:\\MODS");
    w.start();
    w.interpreter().hook = [&](const msdos::PlayerLine*) {
        w.dosView().changeDir("C:\\OTHER");
        return msdos::RunOutcome{};
    };
    w.alt('p');
    w.runUntilIdle();
    EXPECT_EQ(w.dir2().path(), "C:\\OTHER");
    EXPECT_EQ(w.file1().fileName(), "X.MOD");
}

TEST(LauncherRun, AShellFromADirectoryWithoutFilesHandsOverNoFile) {
    ProgramWorld w;
    w.touch("MODS/A.MOD");
    w.mkdir("EMPTY");
    w.cd("C:\\EMPTY");
    w.start();
    w.alt('o');
    w.runUntilIdle();
    EXPECT_EQ(w.commandLines(), std::vector<std::string>{"<shell>"});
    EXPECT_EQ(qv::State.HandFileIdx, 0);
    EXPECT_EQ(qv::State.HandSet, 1);
    EXPECT_EQ(w.dir2().path(), "C:\\EMPTY");
    EXPECT_TRUE(w.focusIs(qv::Dulvo1::cmb1));  // the file list is disabled, so it is skipped
}

// An interpreter that cannot be started is reported once the main window is back.
TEST(LauncherRun, AnInterpreterThatCannotStartIsReportedInTheErrorDialog) {
    ProgramWorld w;
    w.touch("MODS/A.MOD");
    w.cd("C:\\MODS");
    w.start();
    w.interpreter().hook = [](const msdos::PlayerLine*) {
        return msdos::RunOutcome{false, false, "/bin/sh: not found"};
    };
    std::vector<std::string> shown;
    w.backend().onIdle = [&] {
        if (!w.loaded("Err_1")) return;
        shown = {w.caption(qv::Err_1::LblErrHead), w.caption(qv::Err_1::LblErr_1),
                 w.loaded("Dulvo1") && w.form("Dulvo1").visible() ? "main shown" : "main gone"};
        w.press(Key::Enter);
    };
    w.alt('p');
    w.runUntilIdle();
    EXPECT_EQ(shown, (std::vector<std::string>{"Play Attempt Error", "/bin/sh: not found",
                                               "main shown"}));
    EXPECT_FALSE(w.loaded("Err_1"));
    EXPECT_TRUE(w.focusIs(qv::Dulvo1::File1));
}

}  // namespace
