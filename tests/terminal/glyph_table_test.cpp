/*
 * Checks what term::GlyphTable draws for the 256 character codes, built once for a UTF-8 terminal
 * and once for any other. In the first case a glyph is a Unicode character in `wide`; in the
 * second `wide` is 0, and the glyph is an alternate character set letter in `acs`, where there is
 * one, with a plain character in `ascii` to fall back on.
 */
#include "terminal/glyph_table.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using term::Glyph;
using term::GlyphTable;

TEST(GlyphTable, Utf8TerminalGetsTheUnicodeGlyphs) {
    const GlyphTable t(true);
    const std::pair<int, char32_t> cases[] = {
        {'A', U'A'},    {0, U'\u2026'}, {1, U'\u263A'}, {24, U'\u2191'}, {25, U'\u2193'},
        {127, U'\u2302'}, {130, U'\u00E9'}, {196, U'\u2500'}, {201, U'\u2554'}, {218, U'\u250C'},
        {176, U'\u2591'}, {219, U'\u2588'},
    };
    for (auto [code, wide] : cases) {
        EXPECT_EQ(t[static_cast<std::uint8_t>(code)].wide, wide) << code;
        EXPECT_EQ(t[static_cast<std::uint8_t>(code)].acs, 0) << code;
    }
    // The codes go in as raw bytes and come out as UTF-8, with the space unchanged.
    EXPECT_EQ(t.text("\x01 \x82\xc4"), "\u263A \u00E9\u2500");
}

TEST(GlyphTable, OtherTerminalsGetLineDrawingAndAscii) {
    const GlyphTable t(false);
    // An `acs` of 0 means the code has no line-drawing letter. Single and double lines share a
    // letter, so only `ascii` tells them apart: 196 and 205 are both 'q', but '-' and '='.
    const struct {
        int code;
        char acs;
        char ascii;
    } cases[] = {
        {'A', 0, 'A'},   {'~', 0, '~'},   {0, 0, '~'},     {130, 0, 'e'},   {142, 0, 'A'},
        {1, 0, 'o'},     {127, 0, '^'},   {24, '-', '^'},  {26, '+', '>'},  {196, 'q', '-'},
        {179, 'x', '|'}, {218, 'l', '+'}, {217, 'j', '+'}, {205, 'q', '='}, {186, 'x', '|'},
        {201, 'l', '+'}, {206, 'n', '+'}, {176, 'a', '#'}, {219, '0', '#'}, {248, 'f', 'o'},
    };
    for (const auto& c : cases) {
        const Glyph& g = t[static_cast<std::uint8_t>(c.code)];
        EXPECT_EQ(g.wide, 0u) << c.code;
        EXPECT_EQ(g.acs, c.acs) << c.code;
        EXPECT_EQ(g.ascii, c.ascii) << c.code;
    }
    EXPECT_EQ(t.text("\x01 \x82\xc4\xb3"), "o e-|");
}

// Whatever a file name holds, nothing drawn can be a control character that the terminal would
// act on.
TEST(GlyphTable, NoCodeDrawsAsAControlCharacter) {
    for (bool utf8 : {true, false}) {
        const GlyphTable t(utf8);
        for (int code = 0; code < 256; ++code) {
            const Glyph& g = t[static_cast<std::uint8_t>(code)];
            // Without the cast, a negative char would become a huge char32_t and pass the check
            // below.
            const char32_t shown = g.wide != 0 ? g.wide : static_cast<unsigned char>(g.ascii);
            // 0x80 to 0x9f are the C1 control characters.
            EXPECT_TRUE(shown >= 0x20 && shown != 0x7f && (shown < 0x80 || shown >= 0xa0))
                << "code " << code << (utf8 ? " (utf-8)" : " (ascii)");
            if (!utf8) {
                // Stricter than the check above, which lets bytes from 0xa0 up through.
                EXPECT_TRUE(g.ascii >= 0x20 && g.ascii < 0x7f) << code;
            }
        }
    }
}

}  // namespace
