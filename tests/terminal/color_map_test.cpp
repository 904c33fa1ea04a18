#include "terminal/color_map.h"

#include <gtest/gtest.h>

#include "display/cell_screen.h"

namespace {

using term::kDefaultColor;
using term::mapColor;
using term::TermColor;

TEST(ColorMap, TextModeOrderOnAnsiOrder) {
    // black blue green cyan red magenta brown white, then the bright ones
    const short ansi[16] = {0, 4, 2, 6, 1, 5, 3, 7, 8, 12, 10, 14, 9, 13, 11, 15};
    for (int c = 0; c < 16; ++c) EXPECT_EQ(term::ansiColor(std::uint8_t(c)), ansi[c]) << c;
    EXPECT_EQ(term::ansiColor(tk::kTerminalDefault), kDefaultColor);
    EXPECT_EQ(term::ansiColor(16), kDefaultColor);
}

TEST(ColorMap, SixteenColourTerminalShowsBrightColoursAsTheyAre) {
    EXPECT_EQ(mapColor(15, 1, 16), (TermColor{15, 4, false}));
    EXPECT_EQ(mapColor(14, 9, 256), (TermColor{11, 12, false}));
    EXPECT_EQ(mapColor(tk::kTerminalDefault, tk::kTerminalDefault, 256),
              (TermColor{kDefaultColor, kDefaultColor, false}));
}

TEST(ColorMap, EightColourTerminalShowsBrightForegroundBoldAndBackgroundDark) {
    EXPECT_EQ(mapColor(15, 1, 8), (TermColor{7, 4, true}));
    EXPECT_EQ(mapColor(14, 9, 8), (TermColor{3, 4, true}));
    EXPECT_EQ(mapColor(7, 8, 8), (TermColor{7, 0, false}));
    EXPECT_EQ(mapColor(tk::kTerminalDefault, 12, 8), (TermColor{kDefaultColor, 1, false}));
}

// Dark grey in bold would be black on a terminal that does not brighten bold text: the disabled
// look would vanish. It is dim, in whichever of black and light grey the background is not.
TEST(ColorMap, EightColourTerminalShowsDarkGreyDim) {
    struct Case {
        std::uint8_t back;
        TermColor shown;
    };
    const Case cases[] = {
        {15, TermColor{0, 7, false, true}},  // on bright white (light grey there)
        {7, TermColor{0, 7, false, true}},
        {3, TermColor{0, 6, false, true}},
        {0, TermColor{7, 0, false, true}},
        {8, TermColor{7, 0, false, true}},  // dark grey is black there
    };
    for (const Case& c : cases) EXPECT_EQ(mapColor(8, c.back, 8), c.shown) << int(c.back);
    EXPECT_EQ(mapColor(8, 7, 16), (TermColor{8, 7, false, false}));
}

}  // namespace
