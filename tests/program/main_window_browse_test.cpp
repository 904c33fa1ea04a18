// Browsing in the main window: the drive, directory and file lists follow each other, DOS's
// current directory follows the directory list, and the file controls are enabled exactly while
// files are listed.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "DULVO1/main_window.h"
#include "forms/Dulvo1.h"
#include "msdos/as_nobody.h"
#include "msdos/dos_view.h"
#include "support/program_world.h"

namespace {

using qvtest::ProgramWorld;
using tk::Key;

// The controls that act on the selected file, and the four that are always usable.
void ExpectFileControls(ProgramWorld& w, bool enabled) {
    EXPECT_EQ(w.file1().enabled(), enabled);
    EXPECT_EQ(qv::Dulvo1::Label2(0).enabled(), enabled);
    for (int i = 0; i <= 5; ++i) EXPECT_EQ(w.command1(i).enabled(), enabled) << "Command1(" << i << ")";
    for (int i = 6; i <= 9; ++i) EXPECT_TRUE(w.command1(i).enabled()) << "Command1(" << i << ")";
}

std::vector<std::string> Items(tk::FileList& list) {
    std::vector<std::string> items;
    for (int i = 0; i < list.listCount(); ++i) items.push_back(list.item(i));
    return items;
}

// C:\ holds EMPTY (no module, only a text file) and MODS (two modules and a subdirectory).
void MakeTree(ProgramWorld& w) {
    w.touch("EMPTY/README.TXT");
    w.touch("MODS/B.MOD");
    w.touch("MODS/A.MOD");
    w.mkdir("MODS/SUB");
}

TEST(MainWindowBrowse, StartWithoutMatchingFilesLeavesOnlyTheGeneralCommands) {
    ProgramWorld w;
    MakeTree(w);
    w.cd("C:\\EMPTY");
    w.start();
    EXPECT_EQ(w.file1().listCount(), 0);
    ExpectFileControls(w, false);
    EXPECT_EQ(w.dir2().path(), "C:\\EMPTY");
}

TEST(MainWindowBrowse, OpeningADirectoryWithFilesSelectsTheFirstAndGoingBackDisablesAgain) {
    ProgramWorld w;
    MakeTree(w);
    w.cd("C:\\EMPTY");
    w.start();
    // The directory list under C:\EMPTY: -2 is C:\, -1 C:\EMPTY. Up to the root and open it,
    // then down to MODS (the second subdirectory of C:\) and open that.
    w.alt('d');
    w.press(Key::Up);
    w.press(Key::Enter);
    w.runUntilIdle();
    ASSERT_EQ(w.dir2().path(), "C:\\");
    ExpectFileControls(w, false);

    w.press(Key::Down);
    w.press(Key::Down);
    w.press(Key::Enter);
    w.runUntilIdle();
    ASSERT_EQ(w.dir2().path(), "C:\\MODS");
    EXPECT_EQ(w.file1().path(), "C:\\MODS");
    EXPECT_EQ(Items(w.file1()), (std::vector<std::string>{"A.MOD", "B.MOD"}));
    EXPECT_EQ(w.file1().listIndex(), 0);
    ExpectFileControls(w, true);
    EXPECT_EQ(w.dosView().currentDir('C'), "C:\\MODS");
    EXPECT_EQ(qv::State.LastDir, "C:\\MODS");

    w.press(Key::Up);  // -2: the root again
    w.press(Key::Up);
    w.press(Key::Enter);
    w.runUntilIdle();
    EXPECT_EQ(w.dir2().path(), "C:\\");
    EXPECT_EQ(w.file1().listCount(), 0);
    ExpectFileControls(w, false);
    EXPECT_EQ(w.dosView().currentDir('C'), "C:\\");
}

TEST(MainWindowBrowse, EnterOnAHighlightedDirectoryOpensItAndPlaysNothing) {
    ProgramWorld w;
    MakeTree(w);
    w.cd("C:\\MODS");
    w.start();
    ASSERT_TRUE(w.command1(0).enabled());
    w.alt('d');
    w.press(Key::Down);  // SUB
    w.press(Key::Enter);
    w.runUntilIdle();
    EXPECT_EQ(w.dir2().path(), "C:\\MODS\\SUB");
    EXPECT_TRUE(w.commandLines().empty());
    EXPECT_TRUE(w.loaded("Dulvo1"));
    EXPECT_TRUE(w.focusIs(qv::Dulvo1::Dir2));
}

// Root may enter any directory, so the check runs as an ordinary user: Enter on a directory that
// may be neither read nor searched leaves the list where it is, rings once and says why.
TEST(MainWindowBrowse, EnterOnADirectoryThatCannotBeEnteredBeepsAndSaysWhy) {
    ProgramWorld w;
    MakeTree(w);
    w.mkdir("MODS/LOCKED");
    w.mkdir("QV");
    w.writeConfig({ProgramWorld::playerSet("Mods", "XMP", "*.MOD")});
    namespace fs = std::filesystem;
    for (const auto& e : fs::recursive_directory_iterator(w.hostPath("")))
        fs::permissions(e.path(), e.is_directory() ? fs::perms::all : fs::perms(0666));
    fs::permissions(w.hostPath(""), fs::perms::all);
    fs::permissions(w.hostPath("MODS/LOCKED"), fs::perms::owner_all);
    w.cd("C:\\MODS");
    const auto answer = msdostest::asNobody([&] {
        w.start();
        w.alt('d');
        w.press(Key::Down);  // LOCKED
        w.press(Key::Enter);
        w.runUntilIdle();
        return w.dir2().path() == "C:\\MODS" && w.bells() == 1 && w.helpLine() == "LOCKED: Permission denied" &&
               w.focusIs(qv::Dulvo1::Dir2);
    });
    if (!answer) GTEST_SKIP() << "no unprivileged user to run as";
    EXPECT_TRUE(*answer);
}

TEST(MainWindowBrowse, ADriveThatCannotBeReadIsRefusedSilently) {
    ProgramWorld w;
    MakeTree(w);
    w.addNotReadyDrive('A');
    w.cd("C:\\MODS");
    w.start();
    w.alt('f');
    w.press(Key::Down);  // B.MOD
    w.runUntilIdle();
    ASSERT_EQ(w.file1().listIndex(), 1);

    w.drive1().setDrive("a:");
    w.runUntilIdle();
    EXPECT_EQ(w.drive1().drive().substr(0, 2), "c:");
    EXPECT_EQ(w.dir2().path(), "C:\\MODS");
    EXPECT_EQ(Items(w.file1()), (std::vector<std::string>{"A.MOD", "B.MOD"}));
    EXPECT_EQ(w.file1().listIndex(), 1);
    EXPECT_EQ(w.dosView().currentDrive(), 'C');
    EXPECT_FALSE(w.loaded("Err_1"));
    EXPECT_EQ(w.bells(), 0);
}

// At the first load no directory has been shown yet: the drive list goes back to DOS's drive.
TEST(MainWindowBrowse, AStartupDirectoryOnADriveThatCannotBeReadLeavesTheStartDirectory) {
    ProgramWorld w;
    MakeTree(w);
    w.addNotReadyDrive('A');
    w.writeConfig({ProgramWorld::playerSet("Floppy", "GUSMOD", "*.MOD", "", "A:\\MODS", 1)});
    w.cd("C:\\MODS");
    w.start();
    EXPECT_EQ(w.drive1().drive().substr(0, 2), "c:");
    EXPECT_EQ(w.dir2().path(), "C:\\MODS");
    EXPECT_EQ(Items(w.file1()), (std::vector<std::string>{"A.MOD", "B.MOD"}));
    EXPECT_EQ(w.dosView().currentDrive(), 'C');
    EXPECT_EQ(w.bells(), 0);
}

TEST(MainWindowBrowse, AReadableDriveBecomesCurrentWithItsDirectory) {
    ProgramWorld w;
    MakeTree(w);
    w.addDrive('D');
    w.touch("D:\\TUNES\\X.MOD");
    w.cd("C:\\EMPTY");
    w.start();
    w.dosView().changeDir("D:\\TUNES");

    w.drive1().setDrive("d:");
    w.runUntilIdle();
    EXPECT_EQ(w.dir2().path(), "D:\\TUNES");
    EXPECT_EQ(w.dosView().currentDrive(), 'D');
    EXPECT_EQ(Items(w.file1()), std::vector<std::string>{"X.MOD"});
    ExpectFileControls(w, true);
    EXPECT_EQ(qv::State.LastDir, "D:\\TUNES");
}

}  // namespace
