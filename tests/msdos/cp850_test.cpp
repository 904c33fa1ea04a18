/*
 * Checks the conversions between CP850 and Unicode, and the case rules the DOS names rest on. Host
 * text and screen text are kept apart: host text goes there and back unchanged, while screen text
 * draws control codes as symbols and has no such way back. The table is swept against glibc's
 * iconv, then small tables pin chosen codes. Upper-casing is tested by single code, by text and
 * through the two comparisons that ignore case.
 */
#include "msdos/cp850.h"

#include <gtest/gtest.h>
#include <iconv.h>

#include <optional>
#include <string>

#include "msdos/utf8.h"

#include "support/case_name.h"

namespace {

using msdos::cp850ToHostText;
using msdos::cp850ToUtf8;
using msdos::utf8ToCp850;

// Code 0 is left out here; the sweep against glibc below covers it from the UTF-8 side.
TEST(Cp850, EveryPrintableCodeRoundTripsThroughHostText) {
    for (int c = 1; c < 256; ++c) {
        std::string one(1, static_cast<char>(c));
        auto back = utf8ToCp850(cp850ToHostText(one));
        ASSERT_TRUE(back.has_value()) << c;
        EXPECT_EQ(*back, one) << c;
    }
}

// glibc's own converter, the reference the program's table was taken from.
std::optional<std::string> byGlibc(iconv_t cd, std::string in) {
    // The input's size is room enough: a character takes at least one byte in UTF-8 and exactly
    // one in CP850.
    std::string out(in.size(), '\0');
    char* inp = in.data();
    char* outp = out.data();
    size_t inLeft = in.size(), outLeft = out.size();
    // The descriptor is shared by all calls, so it is put back in its initial state before each
    // text.
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    // iconv fails alike on malformed input, on a sequence cut short and on a character CP850
    // lacks; what it wrote before the failure is dropped.
    if (iconv(cd, &inp, &inLeft, &outp, &outLeft) == static_cast<size_t>(-1)) return std::nullopt;
    // outLeft is the room not used: a two-byte accented letter leaves 1 of 2, so one byte stays.
    out.resize(out.size() - outLeft);
    return out;
}

// Both sides must agree on refusals as well as on results, since an empty optional equals only
// another empty one.
TEST(Cp850, EveryCharacterConvertsAsGlibcConvertsIt) {
    const iconv_t cd = iconv_open("CP850", "UTF-8");
    ASSERT_NE(cd, reinterpret_cast<iconv_t>(-1));
    int converted = 0;
    for (char32_t ch = 0; ch < 0x30000; ++ch) {
        if (ch >= 0xD800 && ch <= 0xDFFF) continue;  // no UTF-8 form
        std::string utf8;
        msdos::appendUtf8(utf8, ch);
        const std::optional<std::string> expected = byGlibc(cd, utf8);
        ASSERT_EQ(utf8ToCp850(utf8), expected) << std::hex << static_cast<unsigned>(ch);
        converted += expected.has_value();
    }
    // One character for each CP850 code; without this count the sweep would also pass if both
    // sides refused everything.
    EXPECT_EQ(converted, 256);
    // Bytes that are no UTF-8: a lone high byte, a cut sequence, an overlong "/", a surrogate,
    // beyond U+10FFFF, a stray continuation byte.
    for (const char* bad : {"\xff", "\xc3", "\xc0\xaf", "\xed\xa0\x80", "\xf4\x90\x80\x80", "a\x80"})
        EXPECT_EQ(utf8ToCp850(bad), byGlibc(cd, bad)) << bad;
    iconv_close(cd);
}

struct TextCase {
    const char* cp850;
    const char* utf8;
};

class Cp850Text : public testing::TestWithParam<TextCase> {};

TEST_P(Cp850Text, ConvertsBothWays) {
    EXPECT_EQ(cp850ToHostText(GetParam().cp850), GetParam().utf8);
    // The std::string makes this a comparison of the optional's text, so a refused conversion
    // fails the test.
    EXPECT_EQ(utf8ToCp850(GetParam().utf8), std::string(GetParam().cp850));
}

INSTANTIATE_TEST_SUITE_P(Table, Cp850Text,
                         testing::Values(TextCase{"song.mod", "song.mod"}, TextCase{"caf\x82", "caf\u00e9"},
                                         TextCase{"\x80\x9a\xe1", "\u00c7\u00dc\u00df"},
                                         TextCase{"\xc9\xcd\xbb", "\u2554\u2550\u2557"},
                                         TextCase{"\xff", "\u00a0"}, TextCase{"\xd5", "\u0131"}),
                         [](const auto& info) { return qvtest::caseName(info.param.cp850); });

TEST(Cp850, TextThatCp850LacksOrThatIsNotUtf8HasNoConversion) {
    EXPECT_FALSE(utf8ToCp850("\u65e5\u672c.mod").has_value());
    // Code 1 is drawn as this face on the screen, yet the face does not convert back to code 1.
    EXPECT_FALSE(utf8ToCp850("\u263a").has_value());
    // One bad byte refuses the whole text. The literal is split because "b" is a hex digit and
    // would join the escape.
    EXPECT_FALSE(utf8ToCp850("a\xff" "b").has_value());
    EXPECT_FALSE(utf8ToCp850("\xc3").has_value());
    EXPECT_FALSE(utf8ToCp850("\xc0\xaf").has_value());  // overlong "/"
}

struct GlyphCase {
    std::uint8_t code;
    char32_t glyph;
};

class Cp850Glyph : public testing::TestWithParam<GlyphCase> {};

TEST_P(Cp850Glyph, DrawsTheScreenSymbol) { EXPECT_EQ(msdos::glyph(GetParam().code), GetParam().glyph); }

INSTANTIATE_TEST_SUITE_P(
    Table, Cp850Glyph,
    testing::Values(GlyphCase{0, U'\u2026'}, GlyphCase{1, U'\u263A'}, GlyphCase{2, U'\u263B'}, GlyphCase{3, U'\u2665'},
                    GlyphCase{7, U'\u2022'}, GlyphCase{10, U'\u25D9'}, GlyphCase{13, U'\u266A'},
                    GlyphCase{20, U'\u00B6'}, GlyphCase{24, U'\u2191'}, GlyphCase{25, U'\u2193'},
                    GlyphCase{26, U'\u2192'}, GlyphCase{27, U'\u2190'}, GlyphCase{31, U'\u25BC'},
                    GlyphCase{127, U'\u2302'}, GlyphCase{'A', U'A'}, GlyphCase{0x82, U'\u00E9'},
                    GlyphCase{0xB0, U'\u2591'}, GlyphCase{0xDB, U'\u2588'}),
    [](const auto& info) { return qvtest::byteName(info.param.code); });

// Looking at single bytes is enough: in UTF-8 every byte of a character beyond ASCII is 0x80 or
// above, so a byte below 0x20 or equal to 0x7F can only be a control character.
TEST(Cp850, ScreenTextNeverHoldsControlCharacters) {
    std::string all;
    for (int c = 0; c < 256; ++c) all += static_cast<char>(c);
    std::string utf8 = cp850ToUtf8(all);
    for (char c : utf8) {
        auto b = static_cast<unsigned char>(c);
        EXPECT_FALSE(b < 0x20 || b == 0x7F) << int(b);
    }
    // ESC comes out as a left arrow, so a terminal shows the text instead of obeying it as a
    // sequence.
    EXPECT_EQ(cp850ToUtf8("\x1b[2J"), "\u2190[2J");
}

TEST(Cp850, TypedCharactersMapToTheirCodeOrToNone) {
    EXPECT_EQ(msdos::fromUnicode(U'a'), std::uint8_t{'a'});
    EXPECT_EQ(msdos::fromUnicode(U'\u00e9'), std::uint8_t{0x82});
    EXPECT_EQ(msdos::fromUnicode(U'\u00b6'), std::uint8_t{0xF4});  // the pilcrow itself, not code 20
    EXPECT_EQ(msdos::fromUnicode(U'\u20ac'), std::nullopt);
    EXPECT_EQ(msdos::fromUnicode(U'\u65e5'), std::nullopt);
}

struct UpcaseCase {
    std::uint8_t lower;
    std::uint8_t upper;
};

class Cp850Upcase : public testing::TestWithParam<UpcaseCase> {};

TEST_P(Cp850Upcase, FollowsTheUpperCaseRule) { EXPECT_EQ(msdos::upcase(GetParam().lower), GetParam().upper); }

// Accented letters go to their own capitals, such as 0x82 to 0x90. Where CP850 has no such capital
// the plain letter serves, as for 0x98, or the code stays as it is, as 0xE1 does. Capitals, digits
// and box-drawing codes stay too.
INSTANTIATE_TEST_SUITE_P(
    Table, Cp850Upcase,
    testing::Values(UpcaseCase{'a', 'A'}, UpcaseCase{'z', 'Z'}, UpcaseCase{'A', 'A'}, UpcaseCase{'5', '5'},
                    UpcaseCase{'\\', '\\'}, UpcaseCase{':', ':'}, UpcaseCase{'{', '{'},
                    UpcaseCase{0x81, 0x9A}, UpcaseCase{0x82, 0x90}, UpcaseCase{0x84, 0x8E},  // ü é ä
                    UpcaseCase{0x87, 0x80}, UpcaseCase{0x91, 0x92}, UpcaseCase{0xA4, 0xA5},  // ç æ ñ
                    UpcaseCase{0xA0, 0xB5}, UpcaseCase{0x83, 0xB6}, UpcaseCase{0xC6, 0xC7},  // á â ã
                    UpcaseCase{0xD0, 0xD1}, UpcaseCase{0xE7, 0xE8}, UpcaseCase{0xEC, 0xED},  // ð þ ý
                    UpcaseCase{0x9B, 0x9D}, UpcaseCase{0xE4, 0xE5}, UpcaseCase{0x97, 0xEB},  // ø õ ù
                    UpcaseCase{0x98, 'Y'}, UpcaseCase{0xA6, 'A'}, UpcaseCase{0xA7, 'O'},     // ÿ ª º
                    UpcaseCase{0xE1, 0xE1}, UpcaseCase{0xE6, 0xE6}, UpcaseCase{0x9F, 0x9F},  // ß µ ƒ
                    UpcaseCase{0x90, 0x90}, UpcaseCase{0xB0, 0xB0}, UpcaseCase{0xFF, 0xFF}),
    [](const auto& info) { return qvtest::byteName(info.param.lower) + "_to_" + qvtest::byteName(info.param.upper); });

TEST(Cp850, UpcaseOfATextAndComparisonIgnoringCase) {
    // The split literal keeps the digit out of the hex escape: 0x98 becomes Y and the 1 stays.
    EXPECT_EQ(msdos::upcase(std::string_view("caf\x82 b\x98" "1")), "CAF\x90 BY1");
    EXPECT_TRUE(msdos::equalIgnoringCase("Song.mod", "SONG.MOD"));
    EXPECT_FALSE(msdos::equalIgnoringCase("Song.mod", "SONG.MO"));
    EXPECT_FALSE(msdos::equalIgnoringCase("a", "b"));
}

// The order of upcase(a) against upcase(b), read as unsigned codes; a prefix comes first.
TEST(Cp850, CompareIgnoringCaseOrdersAsTheUpperCaseTexts) {
    struct Case {
        const char* a;
        const char* b;
        int sign;
    };
    // "_" (0x5F) sorts after "a" because "a" counts as "A" (0x41); folding to lower case would
    // turn that round. "z" against 0x81 compares 0x5A with 0x9A, which comes out as less only when
    // codes are read as unsigned. 0x98 counts as "Y" and so precedes "Z".
    for (const Case& c : {Case{"song.mod", "SONG.MOD", 0}, Case{"a", "B", -1}, Case{"_", "a", 1},
                          Case{"song", "SONG.MOD", -1}, Case{"", "", 0}, Case{"\x82", "\x90", 0},
                          Case{"z", "\x81", -1}, Case{"\x98", "Z", -1}, Case{"b", "a\xff", 1}}) {
        const int got = msdos::compareIgnoringCase(c.a, c.b);
        // Only the sign is compared, so the function may return any magnitude.
        EXPECT_EQ((got > 0) - (got < 0), c.sign) << c.a << " vs " << c.b;
    }
}

}  // namespace
