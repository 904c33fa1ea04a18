// The Player Config box in the main window: the list in name order, choosing a set, applying it
// to the file list and the directory, and the same set and file again after a player run.
#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "DULVO1/main_window.h"
#include "DULVO1/playersets/player_sets.h"
#include "forms/Dulvo1.h"
#include "msdos/dos_view.h"
#include "playersets_support.h"

namespace {

using qv::PlayerSet;
using qvtest::ProgramWorld;

PlayerSet set(const std::string& name, const std::string& mask, const std::string& dir, int isDefault = 0) {
    return ProgramWorld::playerSet(name, "PLAY" + name, mask, "-" + name, dir, isDefault);
}

// C:\MODS with two modules, C:\S3M with one S3M, and three sets; "Mods" is the default.
void makeMusic(ProgramWorld& w, const std::vector<PlayerSet>& sets) {
    w.touch("MODS/A.MOD");
    w.touch("MODS/B.MOD");
    w.touch("S3M/X.S3M");
    // Belongs before w.start(), so that the sets are in the file when the program reads it.
    w.writeConfig(sets);
}

// The file order differs from the name order on purpose. In the box Mods is position 1, Plain 2
// and Screams 3, so from the default one Down reaches Plain and a second one Screams.
const std::vector<PlayerSet> kThreeSets{set("Screams", "*.S3M", "C:\\S3M"), set("Mods", "*.MOD", "C:\\MODS", 1),
                                        set("Plain", "*.XM", "")};

// The user's way: the focus in the box, then a key.
void keyInBox(ProgramWorld& w, tk::Key k, bool alt = false) {
    w.app().setFocus(qv::Dulvo1::cmb1());
    w.press(k, alt);
    // Lets the program finish its reaction to the key, so a caller can check the window straight
    // away.
    w.runUntilIdle();
}

TEST(PlayerSetsWindow, TheBoxListsTheSetsInNameOrderWithTheDefaultSelected) {
    ProgramWorld w;
    // Names sort by character code: capitals come before small letters, which puts "alpha" last,
    // and "Mod" comes before the longer "Mod2". The default is the second record in the file but
    // the fourth entry in the box.
    w.writeConfig({set("Zeta", "*.Z", ""), set("alpha", "*.A", "", 1), set("Mod2", "*.M2", ""), set("Mod", "*.M", "")});
    w.start();
    EXPECT_EQ(qvtest::cmb1Items(), (std::vector<std::string>{"Mod", "Mod2", "Zeta", "alpha"}));
    // The box counts from 0 and CurrentSet from 1, so the same entry is 3 here and 4 there.
    EXPECT_EQ(qv::Dulvo1::cmb1().listIndex(), 3);
    EXPECT_EQ(qv::State.CurrentSet, 4);
    // Slot order: program, file mask, switches, set name, default flag, startup directory. The
    // flag is a number with a leading space.
    const std::vector<std::string> slots{"PLAYalpha", "*.A", "-alpha", "alpha", " 1", ""};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(qvtest::slot(w, i), slots[i]) << i;
}

TEST(PlayerSetsWindow, AtStartTheDefaultSetsDirectoryIsEntered) {
    ProgramWorld w;
    makeMusic(w, kThreeSets);
    w.start();
    EXPECT_EQ(w.dir2().path(), "C:\\MODS");
    EXPECT_EQ(w.file1().path(), "C:\\MODS");
    // A.MOD and B.MOD match the default's mask, and the first of them is selected.
    EXPECT_EQ(w.file1().listCount(), 2);
    EXPECT_EQ(w.file1().listIndex(), 0);
    EXPECT_EQ(w.dosView().currentDir('C'), "C:\\MODS");
}

TEST(PlayerSetsWindow, ChoosingTheCurrentEntryAgainChangesNothing) {
    ProgramWorld w;
    makeMusic(w, kThreeSets);
    w.start();
    // The directory and the program slot are both moved away from what Mods holds. Applying the
    // set again would bring back C:\MODS and "PLAYMods", so either check below would notice it.
    w.dir2().setPath("C:\\");
    qv::WriteSlots({"EDITED", "*.MOD", "", "Mods", " 1", "C:\\MODS"});
    keyInBox(w, tk::Key::Down, true);  // open the list
    keyInBox(w, tk::Key::Enter);       // and choose the highlighted, current entry
    EXPECT_EQ(qv::Dulvo1::cmb1().listIndex(), 0);
    EXPECT_EQ(w.dir2().path(), "C:\\");
    EXPECT_EQ(qvtest::slot(w, 0), "EDITED") << "the set was applied again";
    EXPECT_EQ(qv::State.CurrentSet, 1);
}

TEST(PlayerSetsWindow, ChoosingAnotherEntryAppliesItsMaskCaptionAndDirectory) {
    ProgramWorld w;
    makeMusic(w, kThreeSets);
    w.start();
    keyInBox(w, tk::Key::Down);  // Plain: no startup directory
    EXPECT_EQ(qv::State.CurrentSet, 2);
    EXPECT_EQ(w.caption(qv::Dulvo1::Label2, 0), "&Files: *.XM");
    EXPECT_EQ(w.file1().pattern(), "*.XM");
    EXPECT_EQ(w.dir2().path(), "C:\\MODS") << "without a startup directory the window stays";
    // C:\MODS holds only .MOD files, so the mask *.XM leaves the list empty, and Play has nothing
    // to run.
    EXPECT_EQ(w.file1().listCount(), 0);
    EXPECT_FALSE(w.command1(0).enabled()) << "the file list was brought up to date";
    keyInBox(w, tk::Key::Down);  // Screams: C:\S3M
    EXPECT_EQ(qv::State.CurrentSet, 3);
    EXPECT_EQ(w.caption(qv::Dulvo1::Label2, 0), "&Files: *.S3M");
    EXPECT_EQ(w.dir2().path(), "C:\\S3M");
    EXPECT_EQ(w.file1().path(), "C:\\S3M");
    ASSERT_EQ(w.file1().listCount(), 1);
    EXPECT_EQ(w.file1().fileName(), "X.S3M");
    EXPECT_TRUE(w.command1(0).enabled());
    EXPECT_EQ(w.dosView().currentDir('C'), "C:\\S3M");
    const std::vector<std::string> slots{"PLAYScreams", "*.S3M", "-Screams", "Screams", " 0", "C:\\S3M"};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(qvtest::slot(w, i), slots[i]) << i;
}

TEST(PlayerSetsWindow, AStartupDirectoryOnAnotherDriveChangesTheDriveFirst) {
    ProgramWorld w;
    w.addDrive('A');
    w.touch("A:\\FLOPPY.MOD");
    // A: has to be the current drive before the start: Floppy is the default and names no startup
    // directory, so the window opens where DOS stands.
    w.cd("A:\\");
    makeMusic(w, {set("Floppy", "*.MOD", "", 1), set("Mods", "*.MOD", "C:\\MODS")});
    w.start();
    ASSERT_EQ(w.drive1().drive(), w.drive1().driveText('A'));
    ASSERT_EQ(w.file1().fileName(), "FLOPPY.MOD");
    // Floppy sorts before Mods, so one Down chooses the set whose directory is on C:.
    keyInBox(w, tk::Key::Down);
    EXPECT_EQ(w.drive1().drive(), w.drive1().driveText('C'));
    EXPECT_EQ(w.dir2().path(), "C:\\MODS");
    EXPECT_EQ(w.file1().fileName(), "A.MOD");
    EXPECT_EQ(w.dosView().currentDrive(), 'C');
    EXPECT_EQ(w.dosView().currentDir('C'), "C:\\MODS");
}

struct UnreachableCase {
    const char* what;
    const char* startupDir;
    // Expected in both the directory and the file list; its first letter is also the drive the
    // drive box must show.
    const char* shownAfter;
};
// GoogleTest finds this by argument-dependent lookup and prints the case's name on a failure
// instead of the raw bytes of the struct.
void PrintTo(const UnreachableCase& c, std::ostream* os) { *os << c.what; }


class UnreachableStartupDir : public ::testing::TestWithParam<UnreachableCase> {};

// The window stays in the directory it is in (on a readable drive that was asked for, that
// drive's current directory), without a message, and the file list follows the new mask.
TEST_P(UnreachableStartupDir, LeavesTheWindowWhereItIsWithoutAMessage) {
    ProgramWorld w;
    // E: is readable but empty, D: exists without being ready, and Q: in the cases below is never
    // added.
    w.addDrive('E');
    w.addNotReadyDrive('D');
    makeMusic(w, {set("Mods", "*.MOD", "C:\\MODS", 1), set("Other", "*.S3M", GetParam().startupDir)});
    w.start();
    keyInBox(w, tk::Key::Down);
    // Other is still the current set, although its directory could not be entered.
    EXPECT_EQ(qv::State.CurrentSet, 2);
    EXPECT_EQ(w.dir2().path(), GetParam().shownAfter);
    EXPECT_EQ(w.file1().path(), GetParam().shownAfter);
    EXPECT_EQ(w.file1().pattern(), "*.S3M");
    // The only .S3M file is in C:\S3M, so no case's directory has a match for the new mask.
    EXPECT_FALSE(w.command1(0).enabled());
    EXPECT_FALSE(w.loaded("Err_1"));
    EXPECT_EQ(w.bells(), 0);
    EXPECT_EQ(w.drive1().drive(), w.drive1().driveText(GetParam().shownAfter[0]));
}

// Only the last case leaves C:\MODS: the change to E: succeeds before the directory is found
// missing, so the window stays at E:\. The text in `what` also ends the test's name, so it must be
// unique and use only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    PlayerSetsWindow, UnreachableStartupDir,
    ::testing::Values(UnreachableCase{"missing_directory", "C:\\NOWHERE", "C:\\MODS"},
                      UnreachableCase{"missing_relative_directory", "NOWHERE", "C:\\MODS"},
                      UnreachableCase{"drive_not_ready", "D:\\MODS", "C:\\MODS"},
                      UnreachableCase{"drive_without_mapping", "Q:\\MODS", "C:\\MODS"},
                      UnreachableCase{"readable_drive_missing_directory", "E:\\NOPE", "E:\\"}),
    [](const auto& info) { return info.param.what; });

TEST(PlayerSetsWindow, FillingTheListAfterASaveDoesNotApplyTheSet) {
    ProgramWorld w;
    makeMusic(w, kThreeSets);
    w.start();
    // A directory other than the new set's C:\MODS, so that applying the set after the save would
    // show in the last check.
    w.dir2().setPath("C:\\S3M");
    qvtest::saveAs({"NEW", "*.MOD", "", "Middle", " 0", "C:\\MODS"}, true);
    EXPECT_EQ(qvtest::cmb1Items(), (std::vector<std::string>{"Middle", "Mods", "Plain", "Screams"}));
    // Middle sorts before Mods, so the new set takes the first place and the positions of the
    // others move up by one.
    EXPECT_EQ(qv::Dulvo1::cmb1().listIndex(), 0);
    EXPECT_EQ(qv::State.CurrentSet, 1);
    EXPECT_EQ(w.dir2().path(), "C:\\S3M");
}

// The file has Zulu before Alpha; the box has them the other way round. After a player run the
// handed-over number still means Zulu, and the file that was played is selected again.
TEST(PlayerSetsWindow, AfterAPlayerRunTheSameSetAndFileAreCurrent) {
    // The second round deletes the played file while the player runs, so the old selection can't
    // be found again.
    for (bool removeDuringRun : {false, true}) {
        ProgramWorld w;
        for (const char* f : {"OTHER/1.MOD", "OTHER/2.MOD", "OTHER/3.MOD", "ELSE/E.MOD", "MODS/A.MOD"}) w.touch(f);
        // Zulu is record 1 but position 2 in the box. Taking the one number for the other would
        // make Alpha current after the run.
        w.writeConfig({set("Zulu", "*.MOD", "C:\\ELSE"), set("Alpha", "*.MOD", "C:\\MODS", 1)});
        w.start();
        keyInBox(w, tk::Key::Down);
        ASSERT_EQ(w.dir2().path(), "C:\\ELSE");
        // Away from Zulu's own C:\ELSE, so that entering the startup directory again after the run
        // would be seen.
        w.dir2().setPath("C:\\OTHER");
        w.file1().setListIndex(2);
        // The hook stands in for the player, so the file disappears after the command line is
        // built and before the window is back.
        if (removeDuringRun)
            w.interpreter().hook = [&w](const msdos::PlayerLine*) {
                std::filesystem::remove(w.hostPath("OTHER/3.MOD"));
                return msdos::RunOutcome{};
            };
        w.app().setFocus(w.file1());
        w.press(tk::Key::Enter);
        w.runUntilIdle();
        ASSERT_EQ(w.commandLines(), std::vector<std::string>{"PLAYZulu C:\\OTHER\\3.MOD -Zulu"});
        EXPECT_EQ(qv::Dulvo1::cmb1().listIndex(), 1);
        EXPECT_EQ(qvtest::slot(w, 3), "Zulu");
        EXPECT_EQ(w.dir2().path(), "C:\\OTHER") << "the startup directory is not entered after a run";
        // 3.MOD was at index 2. With it gone, only indexes 0 and 1 remain, and the selection falls
        // on the last file, 2.MOD.
        EXPECT_EQ(w.file1().fileName(), removeDuringRun ? "2.MOD" : "3.MOD");
        // The index kept for the run is back to 0 in both rounds, whether or not the file was
        // still there.
        EXPECT_EQ(qv::State.RestoreFileIdx, 0);
    }
}

}  // namespace
