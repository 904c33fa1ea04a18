// The launcher's small routines: the path helper, the player line and the hand-over reader.
#include <gtest/gtest.h>

#include "GLOBAL/hand_over.h"
#include "GLOBAL/run_player.h"
#include "GLOBAL/state.h"

namespace {

TEST(WithBackslash, AppendsOnlyAfterPathsLongerThanARoot) {
    // Inputs of three characters or fewer come back unchanged, even "A:" with no backslash at its
    // end, while "C:\A", at four, gains one.
    const std::pair<std::string, std::string> cases[] = {
        {"C:\\", "C:\\"},   {"C:\\MODS", "C:\\MODS\\"}, {"A:", "A:"},
        {"C:\\A", "C:\\A\\"}, {"", ""},
    };
    for (const auto& [in, out] : cases) EXPECT_EQ(qv::WithBackslash(in), out) << in;
}

TEST(PlayerLineFor, KeepsProgramPathAndSwitchesApartAndJoinsThemInItsText) {
    const msdos::PlayerLine sub =
        qv::PlayerLineFor("GUSMOD", "C:\\MODS", "SONG.MOD", "", msdos::HostFile{"/srv/mods", "song.mod"});
    EXPECT_EQ(sub.program, "GUSMOD");
    EXPECT_EQ(sub.path, "C:\\MODS\\SONG.MOD");
    EXPECT_EQ(sub.hostPath, "/srv/mods/song.mod");
    // The space before the switches stays even when there are none, so this text ends in a blank.
    EXPECT_EQ(sub.text(), "GUSMOD C:\\MODS\\SONG.MOD ");
    // A root on either side must not double its separator, and the blank, semicolon, dollar sign
    // and brackets in the name pass through without quoting.
    const msdos::PlayerLine root = qv::PlayerLineFor("xmp", "C:\\", "a b;$(x).mod", "-N", msdos::HostFile{"/", "a b;$(x).mod"});
    EXPECT_EQ(root.hostPath, "/a b;$(x).mod");
    EXPECT_EQ(root.path, "C:\\a b;$(x).mod");
    EXPECT_EQ(root.switches, "-N");
    EXPECT_EQ(root.text(), "xmp C:\\a b;$(x).mod -N");
}

class ReadHandOverTest : public ::testing::Test {
protected:
    // State is global, so values set here would otherwise reach whichever test runs next in the
    // same process.
    void TearDown() override { qv::State = {}; }
};

TEST_F(ReadHandOverTest, AtProgramStartAnswersFalseAndClearsOnlyTheSet) {
    qv::State = {};
    // Nonzero starting values tell an output that was cleared from one left alone.
    int set = 7, file = 5;
    EXPECT_EQ(qv::ReadHandOver(set, file), 0);
    EXPECT_EQ(set, 0);
    EXPECT_EQ(file, 5);
}

TEST_F(ReadHandOverTest, AfterARunGivesTheSetAndFileAndKeepsThem) {
    qv::State.HandSet = 3;
    // Index 0 is handed over like any other, replacing the 9.
    qv::State.HandFileIdx = 0;
    int set = 1, file = 9;
    EXPECT_EQ(qv::ReadHandOver(set, file), -1);
    EXPECT_EQ(set, 3);
    EXPECT_EQ(file, 0);
    qv::State.HandFileIdx = 4;
    EXPECT_EQ(qv::ReadHandOver(set, file), -1);
    EXPECT_EQ(file, 4);
    EXPECT_EQ(qv::State.HandSet, 3);
    EXPECT_EQ(qv::State.HandFileIdx, 4);
}

}  // namespace
