// The scroll bar's geometry and its answers to presses and drags, as pure functions of the view.
#include <gtest/gtest.h>

#include "toolkit/scroll_bar.h"

namespace {

using tk::ScrollBar;
using tk::ScrollView;
using Part = ScrollBar::Part;

// The thumb stays between the arrows at every first row of lists of many sizes, moves with the
// view without going back, and stands on the last track row exactly at the end.
TEST(ScrollBar, TheThumbStaysBetweenTheArrowsAtEveryPosition) {
    for (int rows : {2, 3, 4, 8, 15, 22}) {
        for (int total : {rows + 1, rows + 2, 2 * rows, 61, 1000, 100000}) {
            const ScrollView end{total - rows, total, rows};
            int before = 0;
            // Lists of fewer than 1000 items are tried at every first row; 1000 goes in steps of 2
            // and 100000 in steps of 200. Such steps can jump over the last position, so the end
            // view is checked separately after the loop.
            for (int first = 0; first <= end.last(); first += std::max(1, total / 500)) {
                const int at = ScrollBar::thumbAt({first, total, rows});
                // Two rows hold just the arrows, so there is no track and thumbAt gives -1.
                if (rows == 2) {
                    EXPECT_EQ(at, -1);
                    continue;
                }
                ASSERT_GE(at, 1) << rows << " rows, " << total << " items, first " << first;
                ASSERT_LE(at, rows - 2) << rows << " rows, " << total << " items, first " << first;
                EXPECT_GE(at, before);
                before = at;
            }
            if (rows > 2) {
                EXPECT_EQ(ScrollBar::thumbAt(end), rows - 2) << rows << " rows, " << total << " items";
                EXPECT_EQ(ScrollBar::thumbAt({0, total, rows}), 1);
            }
        }
    }
}

TEST(ScrollBar, PartsFromTopToBottom) {
    const ScrollView v{50, 100, 10};  // the thumb mid-track
    const int thumb = ScrollBar::thumbAt(v);
    // The thumb must be strictly inside the track, rows 1 to 8, so that row 1 lies above it and
    // row 8 below it for the part checks.
    ASSERT_GT(thumb, 1);
    ASSERT_LT(thumb, 8);
    EXPECT_EQ(ScrollBar::partAt(v, -1), Part::None);
    EXPECT_EQ(ScrollBar::partAt(v, 0), Part::LineUp);
    EXPECT_EQ(ScrollBar::partAt(v, 1), Part::PageUp);
    EXPECT_EQ(ScrollBar::partAt(v, thumb), Part::Thumb);
    EXPECT_EQ(ScrollBar::partAt(v, 8), Part::PageDown);
    EXPECT_EQ(ScrollBar::partAt(v, 9), Part::LineDown);
    EXPECT_EQ(ScrollBar::partAt(v, 10), Part::None);
}

TEST(ScrollBar, PressesScrollALineOrAPageWithinTheList) {
    struct Case {
        // A page is 10 - 1 = 9 items, so 50 goes to 41 or 59. From 83 a page down would be 92,
        // which is cut to 90, the last first row for 100 items in 10 rows.
        int first, at, expected;
    } cases[] = {
        {50, 0, 49}, {50, 9, 51}, {50, 1, 41}, {50, 8, 59},
        {0, 0, 0}, {90, 9, 90}, {7, 1, 0}, {83, 8, 90},  // never past either end
    };
    for (const Case& c : cases) {
        ScrollBar bar;
        EXPECT_EQ(bar.press({c.first, 100, 10}, c.at), c.expected) << c.first << " at " << c.at;
    }
}

TEST(ScrollBar, TheThumbDraggedTakesTheViewToThatPlaceOfTheList) {
    const ScrollView start{0, 100, 10};
    ScrollBar bar;
    ASSERT_EQ(ScrollBar::partAt(start, 1), Part::Thumb);
    EXPECT_EQ(bar.press(start, 1), 0) << "a press on the thumb does not scroll";
    EXPECT_EQ(bar.drag(start, 8), 90);
    EXPECT_EQ(bar.drag(start, 20), 90) << "past the end of the bar";
    // Row 4 is 3 of the 7 steps from track row 1 to 8: 90 * 3 / 7 = 38.6, rounded to 39. The view
    // passed in still starts at 0, so the result follows from the pointer's row, not from moves
    // added up.
    EXPECT_EQ(bar.drag(start, 4), 39);
    EXPECT_EQ(ScrollBar::thumbAt({39, 100, 10}), 4) << "the thumb under the pointer";
    EXPECT_EQ(bar.drag(start, -5), 0);
    bar.release();
    EXPECT_EQ(bar.drag({20, 100, 10}, 8), 20) << "no drag after the release";
}

TEST(ScrollBar, HeldArrowsRepeatToTheEndAndTheTrackUntilTheThumbReachesThePointer) {
    ScrollBar bar;
    ScrollView v{2, 100, 10};
    v.first = bar.press(v, 0);
    int repeats = 0;
    while (bar.repeats(v) && repeats < 100) v.first = bar.repeat(v), ++repeats;
    // The press itself goes from 2 to 1 and the single repeat from 1 to 0, where repeats() turns
    // false.
    EXPECT_EQ(v.first, 0);
    EXPECT_EQ(repeats, 1);

    // The count carries on from the loop above; the limit of 100 just ends the test if repeats()
    // stays true.
    v.first = bar.press(v, 8);  // the track near the bottom
    while (bar.repeats(v) && repeats < 100) v.first = bar.repeat(v), ++repeats;
    EXPECT_EQ(ScrollBar::partAt(v, 8), Part::Thumb) << "paged until the thumb is under the pointer";
    bar.release();
    EXPECT_FALSE(bar.repeats(v));
    EXPECT_FALSE(bar.holding());
}

}  // namespace
