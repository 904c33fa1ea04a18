// The SVG picture of a cell screen: places, colours and text of a few cells.
#include <gtest/gtest.h>

#include <string>

#include "support/screen_svg.h"

namespace {

bool has(const std::string& svg, const std::string& part) {
    return svg.find(part) != std::string::npos;
}

// What the screen of the test below must draw; cells are 9 x 16 pixels.
const char* const kParts[] = {
    "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"720\" height=\"400\"",
    // Row 1: the blank run before, the two yellow-on-red cells, the blank run after.
    "<rect x=\"0\" y=\"16\" width=\"18\" height=\"16\" fill=\"#000000\"/>",
    "<rect x=\"18\" y=\"16\" width=\"18\" height=\"16\" fill=\"#AA0000\"/>",
    "<text x=\"18 27\" y=\"28\" fill=\"#FFFF55\">Hi</text>",
    "<rect x=\"36\" y=\"16\" width=\"684\" height=\"16\" fill=\"#000000\"/>",
    // Row 3: markup characters escaped, bright white on blue.
    "<rect x=\"0\" y=\"48\" width=\"45\" height=\"16\" fill=\"#0000AA\"/>",
    "fill=\"#FFFFFF\">a&lt;b&amp;c</text>",
    // Row 0: the terminal's own colours as light grey on black; code 1 as its smiley glyph.
    "<rect x=\"0\" y=\"0\" width=\"720\" height=\"16\" fill=\"#000000\"/>",
    "<text x=\"0 9 18 27",
    "fill=\"#AAAAAA\">\u263A\u00A0",
    // The last cell: black on white.
    "<rect x=\"711\" y=\"384\" width=\"9\" height=\"16\" fill=\"#AAAAAA\"/>",
    "<text x=\"711\" y=\"396\" fill=\"#000000\">Z</text>",
    "</svg>",
};

TEST(ScreenSvg, DrawsCellsInPlaceInTheirColours) {
    tk::CellScreen screen;
    screen.put(1, 2, "Hi", 14, 4);
    screen.put(3, 0, "a<b&c", 15, 1);
    screen.at(0, 0).ch = 1;
    screen.at(24, 79) = {'Z', 0, 7};

    const std::string svg = qvtest::toSvg(screen);
    EXPECT_EQ(svg.rfind(kParts[0], 0), 0u);
    for (const char* part : kParts) EXPECT_TRUE(has(svg, part)) << part;
}

TEST(ScreenSvg, BlankRunsHaveNoText) {
    tk::CellScreen screen;
    screen.fill(5, 10, 1, 4, {' ', 0, 2});
    const std::string svg = qvtest::toSvg(screen);
    EXPECT_TRUE(has(svg, "<rect x=\"90\" y=\"80\" width=\"36\" height=\"16\" fill=\"#00AA00\"/>"));
    EXPECT_FALSE(has(svg, "<text"));
}

}  // namespace
