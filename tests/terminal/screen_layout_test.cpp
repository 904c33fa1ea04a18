#include "terminal/screen_layout.h"

#include <gtest/gtest.h>

namespace {

using term::layoutFor;
using term::ScreenLayout;

TEST(ScreenLayout, PlacesTheScreenByTerminalSize) {
    const struct {
        int rows, cols;
        ScreenLayout expected;
    } cases[] = {
        {25, 80, {true, 0, 0, 25}},
        {24, 80, {true, 0, 0, 24}},    // the last row clipped
        {26, 81, {true, 0, 0, 25}},    // an odd spare row or column goes below and right
        {27, 82, {true, 1, 1, 25}},
        {50, 132, {true, 12, 26, 25}},
        {24, 200, {true, 0, 60, 24}},
        {23, 80, {false, 0, 0, 0}},
        {25, 79, {false, 0, 0, 0}},
        {10, 40, {false, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(layoutFor(c.rows, c.cols), c.expected) << c.rows << " x " << c.cols;
    }
}

}  // namespace
