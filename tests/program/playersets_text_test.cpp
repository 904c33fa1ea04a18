// The text conventions of the Player Set unit and the byte layout of one record.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

#include "DULVO1/playersets/number_text.h"
#include "DULVO1/playersets/player_sets.h"

namespace {

using qv::PlayerSet;

// The length is given because a record can hold zero bytes, as in the high byte of a flag of 1.
std::string bytesOf(const PlayerSet& s) { return {reinterpret_cast<const char*>(s.bytes.data()), PlayerSet::kSize}; }

TEST(PlayerSetsText, NumberTextPutsABlankWhereTheSignWouldStand) {
    EXPECT_EQ(qv::NumberText(1), " 1");
    EXPECT_EQ(qv::NumberText(0), " 0");
    EXPECT_EQ(qv::NumberText(-1), "-1");
    EXPECT_EQ(qv::NumberText(-32768), "-32768");
    EXPECT_EQ(qv::NumberText(32767), " 32767");
}

// In the rounding test value is the rounded result expected, not the number that the text spells.
struct TextCase {
    const char* text;
    double value;
};

TEST(PlayerSetsText, TextNumberReadsTheNumberAtTheStart) {
    // Leading spaces are skipped and reading stops at the first character that cannot continue the
    // number. An exponent without digits is dropped, so "1e+" gives 1, D works like E, and "0x10"
    // stops at the x and gives 0. Too large a number becomes infinity, too small a one 0.
    const TextCase cases[] = {
        {" 1", 1},      {"1", 1},        {"   -1", -1},  {"+7", 7},       {"", 0},
        {"   ", 0},     {"abc", 0},      {"x1", 0},      {"12abc", 12},   {"1.5", 1.5},
        {".5", 0.5},    {"5.", 5},       {".", 0},       {"-", 0},
        {"2.5E1", 25},  {"1d2", 100},    {"1e", 1},      {"1e+", 1},      {"3E-1", 0.3},
        {"0x10", 0},     {"-0", 0},       {"1e999", HUGE_VAL},
        {"-1e999", -HUGE_VAL}, {"1e-999", 0},
    };
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(qv::TextNumber(c.text), c.value) << '"' << c.text << '"';
}

TEST(PlayerSetsText, RoundingTakesAHalfToTheEvenNeighbour) {
    // Halves have an exact binary form, so these are true ties: 2.5 goes down to 2 and 3.5 up to
    // 4, with the same rule below zero.
    const TextCase cases[] = {
        {"0.5", 0},  {"1.5", 2},   {"2.5", 2},   {"3.5", 4},   {"-0.5", 0}, {"-1.5", -2},
        {"-2.5", -2}, {"0.49", 0}, {"0.51", 1},  {"2.6", 3},   {"-2.6", -3}, {"7", 7},
    };
    for (const auto& c : cases) EXPECT_EQ(qv::RoundHalfEven(qv::TextNumber(c.text)), c.value) << c.text;
}

TEST(PlayerSetsText, SixteenBitConversionRoundsAndStaysInRange) {
    EXPECT_EQ(qv::ToInteger16(qv::TextNumber(" 1")), 1);
    EXPECT_EQ(qv::ToInteger16(qv::TextNumber("0.5")), 0);
    EXPECT_EQ(qv::ToInteger16(qv::TextNumber("1.5")), 2);
    EXPECT_EQ(qv::ToInteger16(qv::TextNumber("no")), 0);
    // A value is rounded and then held to the 16-bit range instead of wrapping: 99999 gives 32767,
    // and infinity does too. NaN has no nearest value and gives 0.
    EXPECT_EQ(qv::ToInteger16(32767.4), 32767);
    EXPECT_EQ(qv::ToInteger16(-32768.5), -32768);
    EXPECT_EQ(qv::ToInteger16(99999), 32767);
    EXPECT_EQ(qv::ToInteger16(-1e300), -32768);
    EXPECT_EQ(qv::ToInteger16(HUGE_VAL), 32767);
    EXPECT_EQ(qv::ToInteger16(std::nan("")), 0);
}

TEST(PlayerSetsText, RecordCountRoundsAHalfToEven) {
    // With 110-byte records, 165 bytes are 1.5 records and count as 2, while 275 are 2.5 and also
    // count as 2. One byte more, 276, gives 3.
    struct {
        std::uint64_t bytes, count;
    } const cases[] = {
        {0, 0}, {54, 0}, {55, 0}, {56, 1}, {110, 1}, {164, 1}, {165, 2}, {166, 2},
        {220, 2}, {274, 2}, {275, 2}, {276, 3}, {385, 4}, {495, 4}, {605, 6},
    };
    for (const auto& c : cases) EXPECT_EQ(qv::RoundedQuotient(c.bytes, 110), c.count) << c.bytes;
    // The quotient is 1 with remainder 1. Adding half the divisor before dividing, or multiplying
    // the quotient back carelessly, could wrap at this size.
    EXPECT_EQ(qv::RoundedQuotient(~std::uint64_t{0}, ~std::uint64_t{0} - 1), 1u);
}

TEST(PlayerSetsText, TrimRightKeepsLeadingSpaces) {
    EXPECT_EQ(qv::TrimRight("  a b  "), "  a b");
    EXPECT_EQ(qv::TrimRight("    "), "");
    EXPECT_EQ(qv::TrimRight(""), "");
    EXPECT_EQ(qv::TrimRight("x"), "x");
}

TEST(PlayerSetsText, PathPartKeepsUpToTheLastBackslash) {
    // The backslash itself is kept, so a file name can be appended directly. Without a backslash
    // the result is empty.
    EXPECT_EQ(qv::PathPart("C:\\TOOLS\\PLAYER.EXE"), "C:\\TOOLS\\");
    EXPECT_EQ(qv::PathPart("C:\\PLAYER.EXE"), "C:\\");
    EXPECT_EQ(qv::PathPart("PLAYER.EXE"), "");
    EXPECT_EQ(qv::PathPart(""), "");
    EXPECT_EQ(qv::PathPart("\\"), "\\");
    EXPECT_EQ(qv::PathPart("A\\B\\"), "A\\B\\");
}

TEST(PlayerSetRecord, FieldsSitAtTheirOffsetsPaddedWithSpaces) {
    PlayerSet s;
    s.setProgram("GUSMOD");
    s.setSwitches("-N");
    s.setFileMask("*.MOD");
    s.setSetName("GusMod 2.04");
    s.setStartupDir("C:\\MODS");
    s.setIsDefault(1);
    // The fields take 20, 15, 13, 20 and 40 bytes, which puts the flag at offset 108 and makes 110
    // in all. A changed width would break reading of existing files.
    const std::string expected = std::string("GUSMOD") + std::string(14, ' ') + "-N" + std::string(13, ' ') +
                                 "*.MOD" + std::string(8, ' ') + "GusMod 2.04" + std::string(9, ' ') +
                                 "C:\\MODS" + std::string(33, ' ') + std::string("\x01\x00", 2);
    EXPECT_EQ(bytesOf(s), expected);
    EXPECT_EQ(s.program(), "GUSMOD");
    EXPECT_EQ(s.switches(), "-N");
    EXPECT_EQ(s.fileMask(), "*.MOD");
    EXPECT_EQ(s.setName(), "GusMod 2.04");
    EXPECT_EQ(s.startupDir(), "C:\\MODS");
    EXPECT_EQ(s.isDefault(), 1);
}

TEST(PlayerSetRecord, LongTextsAreCutAndShortOnesReplaceAllOfTheField) {
    PlayerSet s;
    // A filler that no setter writes shows both leftovers inside a field and writes outside it.
    s.bytes.fill('#');
    s.setSetName("ABCDEFGHIJKLMNOPQRSTUVWXYZ");
    s.setSwitches("");
    // Trailing spaces cannot be told from padding and are lost on reading, whereas leading ones
    // survive.
    s.setFileMask("  *.S3M  ");
    EXPECT_EQ(s.setName(), "ABCDEFGHIJKLMNOPQRST");
    EXPECT_EQ(s.switches(), "");
    EXPECT_EQ(s.fileMask(), "  *.S3M");
    EXPECT_EQ(bytesOf(s).substr(20, 15), std::string(15, ' '));
    // Bytes 68 to 107 follow the name field, where the six letters cut from the 26 would land if
    // the setter overran.
    EXPECT_EQ(bytesOf(s).substr(68, 40), std::string(40, '#')) << "a neighbouring field was touched";
    EXPECT_EQ(bytesOf(s).substr(0, 20), std::string(20, '#'));
}

TEST(PlayerSetRecord, DefaultFlagIsLittleEndianSigned) {
    PlayerSet s;
    for (int v : {0, 1, -1, 256, 0x1234, -32768, 32767}) {
        s.setIsDefault(static_cast<std::int16_t>(v));
        EXPECT_EQ(s.isDefault(), v);
        // The shift binds before the or, giving low byte plus 256 times high byte. The cast makes
        // negative values comparable: -32768 is expected as 0x8000, stored as 00 80.
        EXPECT_EQ(s.bytes[108] | s.bytes[109] << 8, static_cast<std::uint16_t>(v));
    }
    s.bytes[108] = 0xFF;
    s.bytes[109] = 0xFF;
    EXPECT_EQ(s.isDefault(), -1);
}

TEST(PlayerSetRecord, NamesCompareAsUnsignedCodesWithTheirPadding) {
    auto named = [](const std::string& n) {
        PlayerSet s;
        s.setSetName(n);
        return s;
    };
    EXPECT_TRUE(named("Zeta").nameBefore(named("alpha")));
    EXPECT_TRUE(named("Mod").nameBefore(named("Mod2")));
    EXPECT_TRUE(named("Mod").nameBefore(named("Mod!")));  // '!' (33) is above the padding space
    // Equal names must compare false both ways, as std::sort requires a strict order.
    EXPECT_FALSE(named("Mod").nameBefore(named("Mod")));
    // Compared as signed chars, 0x82 would be negative and sort before "z".
    EXPECT_TRUE(named("z").nameBefore(named("\x82t\x82")));  // 0x82 is above every ASCII code
    EXPECT_TRUE(named("\x01").nameBefore(named("")));        // a control code is below the space
}

}  // namespace
