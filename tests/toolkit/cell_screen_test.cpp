// Text put on the cell screen lands only inside the clip rectangle, which is never larger than
// the screen: a control's text is cut at its container's inside, wherever it starts.
#include <gtest/gtest.h>

#include "toolkit/cell_screen.h"

namespace {

struct PutCase {
    const char* label;
    tk::CellRect clip;
    int row, col;
    const char* text;
    int shownRow;
    const char* shown;  // the first ten columns of shownRow
};

class CellScreenPut : public testing::TestWithParam<PutCase> {};

TEST_P(CellScreenPut, WritesOnlyInsideTheClip) {
    const PutCase& c = GetParam();
    tk::CellScreen s;
    s.fill(0, 0, tk::kRows, tk::kCols, tk::Cell{'.', 7, 0});
    s.setClip(c.clip);
    s.put(c.row, c.col, c.text, 15, 1);
    EXPECT_EQ(s.rowText(c.shownRow).substr(0, 10), c.shown);
    EXPECT_EQ(s.at(c.shownRow, 9).fore, 7) << "nothing past the text";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CellScreenPut,
    testing::Values(PutCase{"Inside", {0, 0, 25, 80}, 2, 1, "abc", 2, ".abc......"},
                    PutCase{"StartsLeftOfTheClip", {0, 2, 25, 5}, 3, -1, "abcdef", 3, "..def....."},
                    PutCase{"RunsPastTheClip", {0, 2, 25, 5}, 4, 3, "abcdefgh", 4, "...abcd..."},
                    PutCase{"RowOutsideTheClip", {5, 0, 3, 80}, 4, 0, "abc", 4, ".........."},
                    PutCase{"StartsLeftOfTheScreen", {}, 0, -3, "abcdef", 0, "def......."},
                    PutCase{"ClipLargerThanTheScreen", {-5, -5, 100, 200}, 24, -2, "xyz", 24, "z........."}),
    [](const testing::TestParamInfo<PutCase>& info) { return std::string(info.param.label); });

TEST(CellScreenPut, TextPastTheRightEdgeStopsAtTheLastColumn) {
    tk::CellScreen s;
    s.put(1, 77, "abcdef", 15, 1);
    EXPECT_EQ(s.rowText(1).substr(76), " abc");
    EXPECT_EQ(s.rowText(2).substr(0, 3), "   ");
}

}  // namespace
