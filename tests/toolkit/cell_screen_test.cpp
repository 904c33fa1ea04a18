// Text put on the cell screen lands only inside the clip rectangle, which is never larger than
// the screen: a control's text is cut at its container's inside, wherever it starts.
#include <gtest/gtest.h>

#include "display/cell_screen.h"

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

// A padded row is the text cut at its width, then blanks in the text's colours to the width, all
// inside the clip: what a list's row shows whatever the length of its item.
struct PaddedCase {
    const char* label;
    tk::CellRect clip;
    int col, width;
    const char* text;
    const char* shown;  // the first ten columns of row 3
    int paddedTo;       // the columns in the text's colours: [first, paddedTo)
};

class CellScreenPadded : public testing::TestWithParam<PaddedCase> {};

TEST_P(CellScreenPadded, WritesTheTextThenBlanksToTheWidth) {
    const PaddedCase& c = GetParam();
    tk::CellScreen s;
    s.fill(0, 0, tk::kRows, tk::kCols, tk::Cell{'.', 7, 0});
    s.setClip(c.clip);
    s.putPadded(3, c.col, c.width, c.text, 15, 1);
    EXPECT_EQ(s.rowText(3).substr(0, 10), c.shown);
    for (int col = 0; col < 10; ++col) {
        const bool written = col >= std::max(c.col, c.clip.col) && col < c.paddedTo;
        EXPECT_EQ(s.at(3, col).back, written ? 1 : 0) << "column " << col;
    }
    EXPECT_EQ(s.rowText(2).substr(0, 10), "..........") << "the row above is untouched";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CellScreenPadded,
    testing::Values(PaddedCase{"ShortTextPadded", {}, 1, 6, "ab", ".ab    ...", 7},
                    PaddedCase{"LongTextCut", {}, 1, 3, "abcdef", ".abc......", 4},
                    PaddedCase{"EmptyTextAllBlanks", {}, 2, 4, "", "..    ....", 6},
                    PaddedCase{"NoWidth", {}, 2, 0, "abc", "..........", 2},
                    PaddedCase{"NegativeWidth", {}, 2, -4, "abc", "..........", 2},
                    PaddedCase{"StartsLeftOfTheClip", {0, 3, 25, 80}, 1, 6, "abc", "...c   ...", 7},
                    PaddedCase{"PadRunsPastTheClip", {0, 0, 25, 5}, 1, 8, "ab", ".ab  .....", 5},
                    PaddedCase{"StartsLeftOfTheScreen", {}, -2, 5, "abcd", "cd .......", 3}),
    [](const testing::TestParamInfo<PaddedCase>& info) { return std::string(info.param.label); });

TEST(CellScreenPadded, PadStopsAtTheScreensRightEdge) {
    tk::CellScreen s;
    s.putPadded(4, 78, 10, "x", 15, 1);
    EXPECT_EQ(s.rowText(4).substr(76), "  x ");
    EXPECT_EQ(s.at(4, 79).back, 1);
    EXPECT_EQ(s.at(5, 0).back, tk::kTerminalDefault) << "nothing wraps to the next row";
}

// A filled area is cut at the clip and the screen on every side; the rows around it stay.
struct FillCase {
    const char* label;
    tk::CellRect clip, area;
    tk::CellRect filled;  // what must end up filled: exactly that
};

class CellScreenFill : public testing::TestWithParam<FillCase> {};

TEST_P(CellScreenFill, FillsExactlyTheClippedArea) {
    const FillCase& c = GetParam();
    tk::CellScreen s;
    s.setClip(c.clip);
    s.fill(c.area.row, c.area.col, c.area.rows, c.area.cols, tk::Cell{'#', 14, 4});
    for (int r = 0; r < tk::kRows; ++r)
        for (int col = 0; col < tk::kCols; ++col)
            ASSERT_EQ(s.at(r, col).ch, c.filled.contains(r, col) ? '#' : ' ') << r << "," << col;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CellScreenFill,
    testing::Values(FillCase{"Inside", {}, {2, 3, 4, 5}, {2, 3, 4, 5}},
                    FillCase{"WholeScreen", {}, {0, 0, 25, 80}, {0, 0, 25, 80}},
                    FillCase{"PastTheBottomRightCorner", {}, {22, 77, 10, 10}, {22, 77, 3, 3}},
                    FillCase{"AboveAndLeftOfTheScreen", {}, {-3, -2, 5, 4}, {0, 0, 2, 2}},
                    FillCase{"CutByTheClip", {5, 10, 3, 20}, {4, 8, 10, 8}, {5, 10, 3, 6}},
                    FillCase{"OneColumnDown", {}, {1, 79, 30, 1}, {1, 79, 24, 1}},
                    FillCase{"OutsideTheClip", {5, 10, 3, 20}, {0, 0, 5, 80}, {0, 0, 0, 0}},
                    FillCase{"Empty", {}, {3, 3, 0, 7}, {0, 0, 0, 0}}),
    [](const testing::TestParamInfo<FillCase>& info) { return std::string(info.param.label); });

}  // namespace
