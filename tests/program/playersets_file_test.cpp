// DULVO.CFG byte for byte: the first run, partial and empty files, saving into the record each
// set came from, the one-other-default rule, the limits of the 16-bit count.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

#include "DULVO1/playersets/player_sets.h"
#include "forms/Dulvo1.h"
#include "playersets_support.h"

namespace {

using qv::PlayerSet;
using qvtest::ProgramWorld;

// Builds player sets, writes them to DULVO.CFG, starts the program or saves through its slots, and
// compares the resulting file with expected bytes. A record is 110 bytes, with the name at offset
// 48 and the default flag in bytes 108 and 109. List positions follow name order while a set's
// record number follows the file, and both count from 1, so the tests keep the two orders apart.
// The set made here derives its texts from the name, so a record written to the wrong place shows
// up: "Echo" gives PLAYEcho, *.Ech and -Echo.
PlayerSet set(const std::string& name, int isDefault = 0, const std::string& dir = "") {
    return ProgramWorld::playerSet(name, "PLAY" + name, "*." + name.substr(0, 3), "-" + name, dir, isDefault);
}

// The exists flag keeps a missing file apart from an empty one, which content alone could not do.
struct FirstRunCase {
    const char* what;
    bool exists;
    std::string content;
};
void PrintTo(const FirstRunCase& c, std::ostream* os) { *os << c.what; }


class FirstRun : public ::testing::TestWithParam<FirstRunCase> {};

// The file's size is divided by 110 and rounded half to even, so 55 bytes give 0.5 and count as 0
// sets, and 20 bytes do too. Such a file is replaced completely, leaving none of its old bytes
// behind the default record.
TEST_P(FirstRun, WritesExactlyTheDefaultSetAsRecordOne) {
    ProgramWorld w;
    if (GetParam().exists) w.touch("QV/DULVO.CFG", GetParam().content);
    w.start();
    EXPECT_EQ(w.configBytes(), qvtest::defaultRecord());
    EXPECT_EQ(qv::State.SetCount, 1);
    EXPECT_EQ(qv::State.CurrentSet, 1);
    EXPECT_EQ(qvtest::cmb1Items(), std::vector<std::string>{"GusMod 2.04"});
    EXPECT_EQ(qv::Dulvo1::cmb1().listIndex(), 0);
    // Slot order is program, mask, switches, name, flag, startup directory. The flag is number
    // text, with a leading blank where a minus sign would stand.
    const std::vector<std::string> slots{"GUSMOD", "*.MOD", "", "GusMod 2.04", " 1", ""};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(qvtest::slot(w, i), slots[i]) << "slot " << i;
    EXPECT_EQ(w.caption(qv::Dulvo1::Label2, 0), "&Files: *.MOD");
    EXPECT_EQ(w.file1().pattern(), "*.MOD");
}

// The texts become test names as they are, so they may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(PlayerSetsFile, FirstRun,
                         ::testing::Values(FirstRunCase{"missing", false, ""},
                                           FirstRunCase{"empty", true, ""},
                                           FirstRunCase{"half_a_record", true, std::string(55, 'x')},
                                           FirstRunCase{"less_than_half", true, std::string(20, '\xFF')}),
                         [](const auto& info) { return info.param.what; });

TEST(PlayerSetsFile, ThirteenHalfRecordsCountAsTwoAndTheFileIsNotWritten) {
    ProgramWorld w;
    // 110 + 55 = 165 bytes are 1.5 records, which rounds to the even 2. The cut at 55 falls 7
    // bytes into the name, enough for "Two", and loses the directory and the flag that was set to
    // 1.
    const std::string file = qvtest::recordBytes(set("One", 1)) +
                             qvtest::recordBytes(set("Two", 1, "C:\\X")).substr(0, 55);
    w.touch("QV/DULVO.CFG", file);
    w.start();
    ASSERT_EQ(qv::State.SetCount, 2);
    EXPECT_EQ(w.configBytes(), file);
    EXPECT_EQ(qvtest::cmb1Items(), (std::vector<std::string>{"One", "Two"}));
    const PlayerSet& two = qv::State.PlayerSets[1];
    EXPECT_EQ(two.program(), "PLAYTwo");
    EXPECT_EQ(two.switches(), "-Two");
    EXPECT_EQ(two.fileMask(), "*.Two");
    EXPECT_EQ(two.setName(), "Two");  // 7 of its 20 bytes are in the file
    EXPECT_EQ(two.startupDir(), "");
    EXPECT_EQ(two.isDefault(), 0);
    EXPECT_EQ(two.record, 2u);
    EXPECT_EQ(qv::State.CurrentSet, 1) << "the flag of the partial record is missing";
}

// Byte 108 is present as 0xFF and byte 109 is missing, so the flag reads as 0x00FF, which is 255.
// Filling the gap with anything but zero would change it, and 0xFF there would give -1.
TEST(PlayerSetsFile, APartialRecordKeepsItsBytesAndMissingFlagBytesAreZero) {
    ProgramWorld w;
    w.touch("QV/DULVO.CFG", qvtest::recordBytes(set("One")) + std::string(109, '\xFF'));
    w.start();
    ASSERT_EQ(qv::State.SetCount, 2);
    const PlayerSet& two = qv::State.PlayerSets[1];
    EXPECT_EQ(qvtest::recordBytes(two), std::string(109, '\xFF') + '\0');
    EXPECT_EQ(two.isDefault(), 255);
}

TEST(PlayerSetsFile, ANewSetOnAPartialRecordIsAppendedAfterIt) {
    ProgramWorld w;
    // 165 bytes count as two sets, so the new one is record 3 and starts at 220, not at the old
    // end of the file. The result is 3 * 110 = 330 bytes.
    const std::string file = qvtest::recordsBytes({set("One"), set("Two")}).substr(0, 165);
    w.touch("QV/DULVO.CFG", file);
    w.start();
    qvtest::saveAs({"NEWP", "*.NEW", "-n", "New", " 0", ""}, true);
    const std::string after = w.configBytes();
    ASSERT_EQ(after.size(), 330u);
    EXPECT_EQ(after.substr(0, 165), file);
    EXPECT_EQ(qvtest::recordOf(after, 3), qvtest::recordBytes(ProgramWorld::playerSet("New", "NEWP", "*.NEW", "-n")));
}

TEST(PlayerSetsFile, ALongNameIsStoredAndShownAsItsFirstTwentyLetters) {
    ProgramWorld w;
    w.start();
    qvtest::saveAs({"XMP", "*.XM", "", "ABCDEFGHIJKLMNOPQRSTUVWXYZ", " 0", ""}, true);
    EXPECT_EQ(qvtest::recordOf(w.configBytes(), 2).substr(48, 20), "ABCDEFGHIJKLMNOPQRST");
    EXPECT_EQ(qvtest::cmb1Items(), (std::vector<std::string>{"ABCDEFGHIJKLMNOPQRST", "GusMod 2.04"}));
    EXPECT_EQ(qv::State.CurrentSet, 1) << "the new set is current at its place in name order";
    // Using the list again after the unload brings the form back. The new set was saved with flag
    // 0, so the first set is still the default and becomes current.
    w.app().unload("Dulvo1");
    EXPECT_EQ(qvtest::cmb1Items(), (std::vector<std::string>{"ABCDEFGHIJKLMNOPQRST", "GusMod 2.04"}));
    EXPECT_EQ(qvtest::slot(w, 3), "GusMod 2.04") << "reloaded without a hand-over: the default set";
}

// In name order Bee, Cat, Zed; in the file Zed, Bee, Cat. Saving Cat as the default clears the
// flag of Bee, the first flagged set in name order, and leaves Zed's.
TEST(PlayerSetsFile, SavingADefaultClearsOnlyTheLowerOfTwoOtherFlags) {
    ProgramWorld w;
    const std::vector<PlayerSet> file{set("Zed", 1), set("Bee", 1), set("Cat", 0)};
    w.writeConfig(file);
    w.start();
    ASSERT_EQ(qvtest::cmb1Items(), (std::vector<std::string>{"Bee", "Cat", "Zed"}));
    // Position 2 in name order is Cat, which is record 3 in the file. The expected vector below is
    // in file order, so Bee is index 1 and Cat index 2.
    qv::State.CurrentSet = 2;
    qv::ApplyPlayerSet();
    EXPECT_EQ(qvtest::slot(w, 4), " 0");
    qvtest::saveAs({"PLAYCat", "*.Cat", "-Cat", "Cat", " 1", ""}, false);
    std::vector<PlayerSet> expected = file;
    expected[1].setIsDefault(0);
    expected[2].setIsDefault(1);
    EXPECT_EQ(w.configBytes(), qvtest::recordsBytes(expected));
}

// Every set saved in turn, while the list is in name order and the file in another: only the
// saved set's record changes, and with the flag at most the one whose flag is cleared.
TEST(PlayerSetsFile, ASaveChangesOnlyItsOwnRecord) {
    const std::vector<PlayerSet> file{set("Echo"), set("alpha", 1), set("Delta"), set("Bravo"), set("Char")};
    for (int position = 1; position <= 5; ++position) {
        for (const char* flag : {" 0", " 1"}) {
            ProgramWorld w;
            w.writeConfig(file);
            w.start();
            qv::State.CurrentSet = position;
            qv::ApplyPlayerSet();
            // The record number is the link from the list position back to the file. Bravo, for
            // example, is record 4 wherever the list shows it, so its expected change is at index
            // 3.
            const std::uint64_t record = qv::State.PlayerSets[position - 1].record;
            qv::SetSlots slots = qv::SlotsOf(qv::State.PlayerSets[position - 1]);
            slots[2] = "-changed";
            slots[4] = flag;
            qvtest::saveAs(slots, false);
            std::vector<PlayerSet> expected = file;
            expected[record - 1].setSwitches("-changed");
            expected[record - 1].setIsDefault(flag[1] == '1' ? 1 : 0);
            // Record 2, alpha, is the one flagged set. It loses its flag when another set is saved
            // as default, but not when it is itself the set being saved, nor when another is saved
            // with " 0".
            if (flag[1] == '1' && record != 2) expected[1].setIsDefault(0);
            EXPECT_EQ(w.configBytes(), qvtest::recordsBytes(expected)) << "position " << position << flag;
        }
    }
}

// Halves go to the even neighbour, so 1.5 and 2.5 both store 2 and 0.5 stores 0. Text without a
// number gives 0, letters after a number are ignored, and 99999 is held to the 16-bit maximum
// 32767.
TEST(PlayerSetsFile, TheDefaultSlotIsReadAsANumberRoundedHalfToEven) {
    const struct {
        const char* text;
        int stored;
    } cases[] = {{" 1", 1}, {"1", 1}, {" 0", 0}, {"1.5", 2}, {"2.5", 2}, {"0.5", 0},
                 {"abc", 0}, {"", 0}, {"-1", -1}, {"  7x", 7}, {"99999", 32767}};
    for (const auto& c : cases) {
        ProgramWorld w;
        w.start();
        qvtest::saveAs({"P", "*.*", "", "Other", c.text, ""}, true);
        const std::string record = qvtest::recordOf(w.configBytes(), 2);
        // The flag is stored low byte first. The casts to unsigned char stop a byte such as 0xFF
        // from being sign-extended and spoiling the other half.
        EXPECT_EQ(static_cast<std::int16_t>(static_cast<unsigned char>(record[108]) |
                                            static_cast<unsigned char>(record[109]) << 8),
                  c.stored)
            << '"' << c.text << '"';
        // Only a stored value of exactly 1 takes the default away from the first set; 2, 7 or -1
        // leave its flag alone.
        EXPECT_EQ(qvtest::recordOf(w.configBytes(), 1)[108], c.stored == 1 ? 0 : 1) << "the first set's flag";
    }
}

TEST(PlayerSetsFile, AppliedSetShowsItsFlagAsNumberTextAndSavesItBack) {
    ProgramWorld w;
    w.writeConfig({set("A", 1), set("B", 0)});
    const std::string before = w.configBytes();
    w.start();
    EXPECT_EQ(qvtest::slot(w, 4), " 1");
    // Saving straight after applying must reproduce the record, so the slots lose nothing on the
    // way. Saving B with " 0" later must not touch A's flag either.
    qv::SavePlayerSet();
    qv::State.CurrentSet = 2;
    qv::ApplyPlayerSet();
    EXPECT_EQ(qvtest::slot(w, 4), " 0");
    qv::SavePlayerSet();
    EXPECT_EQ(w.configBytes(), before);
}

TEST(PlayerSetsFile, TheFileIsFoundBesideTheProgram) {
    const struct {
        const char* programPath;
        const char* configName;
    } cases[] = {
        {"C:\\QV\\QUORVANE.EXE", "C:\\QV\\DULVO.CFG"},
        {"c:\\qv\\quorvane.exe", "C:\\QV\\DULVO.CFG"},
        {"QUORVANE.EXE", "DULVO.CFG"},
        {"", "DULVO.CFG"},
        {"C:\\A\\VERY\\LONG\\PATH\\THAT\\GOES\\ON\\AND\\ON\\BEYOND\\EIGHTY\\CHARACTERS\\OF\\A\\DOS\\TEXT\\QUORVANE.EXE",
         "C:\\A\\VERY\\LONG\\PATH\\THAT\\GOES\\ON\\AND\\ON\\BEYOND\\EIGHTY\\CHARACTERS\\OF\\A\\DOS\\TEXT\\DULVO.CFG"},
    };
    for (const auto& c : cases) {
        ProgramWorld w{ProgramWorld::ProgramAt{c.programPath}};
        // The file is kept beside the program only where its directory is there to hold it.
        const std::string dir = qv::PathPart(c.configName);
        // A path of three characters or fewer is a drive's root, such as C:\, or no directory, and
        // there is nothing to make.
        if (dir.size() > 3) w.mkdir(dir);
        qv::LocateConfigFile();
        EXPECT_EQ(qv::State.ConfigFileName, c.configName) << c.programPath;
    }
}

TEST(PlayerSetsFile, WithoutADirectoryTheFileIsInTheCurrentDirectory) {
    ProgramWorld w{ProgramWorld::ProgramAt{"QUORVANE.EXE"}};
    w.mkdir("MODS");
    w.cd("C:\\MODS");
    w.start();
    EXPECT_EQ(w.configBytes(), "") << "nothing beside the program";
    std::ifstream in(w.hostPath("MODS/DULVO.CFG"), std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), qvtest::defaultRecord());
}

TEST(PlayerSetsFile, MoreSetsThanTheCountHoldsEndTheProgramNamingTheFile) {
    // The second size is 32767.5 records, which rounds to the even 32768, so half a record is
    // enough to pass the limit.
    for (std::size_t bytes : {std::size_t{32768} * 110, std::size_t{32767} * 110 + 55}) {
        ProgramWorld w;
        w.touch("QV/DULVO.CFG", std::string(bytes, 'x'));
        EXPECT_EQ(qvtest::fatalMessage([&] { w.start(); }),
                  "cannot read " + w.configPath().string() + ": more than 32767 Player Sets")
            << bytes;
        EXPECT_EQ(w.configBytes().size(), bytes);
    }
}

TEST(PlayerSetsFile, TheLargestCountLoadsAndANewSetBeyondItEndsTheProgram) {
    ProgramWorld w;
    // With 54 extra bytes instead of 55 the quotient stays below the half and rounds down to
    // 32767, the largest count allowed.
    const std::string file = std::string(std::size_t{32767} * 110 + 54, 'x');
    w.touch("QV/DULVO.CFG", file);
    w.start();
    EXPECT_EQ(qv::State.SetCount, 32767);
    EXPECT_EQ(qv::Dulvo1::cmb1().listCount(), 32767);
    qv::WriteSlots({"P", "*.*", "", "One too many", " 0", ""});
    // A current set of 0 makes the save append a new set instead of overwriting one. The refusal
    // must come before the file or SetCount changes.
    qv::State.CurrentSet = 0;
    EXPECT_EQ(qvtest::fatalMessage(qv::SavePlayerSet),
              "cannot write " + w.configPath().string() + ": more than 32767 Player Sets");
    EXPECT_EQ(w.configBytes(), file);
    EXPECT_EQ(qv::State.SetCount, 32767);
}

}  // namespace
