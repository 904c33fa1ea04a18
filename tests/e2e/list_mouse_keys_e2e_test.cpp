// The file list of the real program in a terminal: its scroll bar scrolls and never plays, and a
// name typed quickly finds the file.
#include <gtest/gtest.h>

#include "installed_program.h"
#include "screen_cells.h"

namespace {

using namespace std::chrono_literals;
using qvtest::InstalledProgram;
using qvtest::PtyTerminal;

// File1's scroll bar is its last column: the arrows on its first and last rows.
constexpr int kBarCol = qvtest::dulvo1::kFileCol + qvtest::dulvo1::kFileWidth - 1;
constexpr int kTopRow = qvtest::dulvo1::kListTop;
constexpr int kBottomRow = kTopRow + qvtest::dulvo1::kListRows - 1;

std::string trackName(int i) { return std::string("track ") + (i < 10 ? "0" : "") + std::to_string(i) + ".mod"; }

class ListMouseKeysE2E : public ::testing::Test {
protected:
    void SetUp() override {
        for (int i = 1; i <= 60; ++i) p.touch(trackName(i));
        p.useRecordingSet();
    }
    // The first file the list shows, without the bar's column.
    std::string firstShown(const PtyTerminal& t) {
        return qvtest::trimmedRight(qvtest::cellText(t, kTopRow, qvtest::dulvo1::kFileCol, qvtest::dulvo1::kFileWidth - 1));
    }
    InstalledProgram p;
};

TEST_F(ListMouseKeysE2E, ScrollBarClicksScrollTheFileListAndPlayNothing) {
    PtyTerminal t(p.options());
    ASSERT_TRUE(t.waitUntil([&] { return firstShown(t) == trackName(1); }, 20s)) << t.screenText();
    t.click(kBottomRow, kBarCol);  // the down arrow
    ASSERT_TRUE(t.waitUntil([&] { return firstShown(t) == trackName(2); }, 20s)) << t.screenText();
    t.click(kBottomRow, kBarCol);  // again at once: no double-click, one more line
    ASSERT_TRUE(t.waitUntil([&] { return firstShown(t) == trackName(3); }, 20s)) << t.screenText();
    t.click(kBottomRow - 1, kBarCol);  // the track below the thumb: a page
    ASSERT_TRUE(t.waitUntil([&] { return firstShown(t) == trackName(17); }, 20s)) << t.screenText();
    t.click(kTopRow, kBarCol);  // the up arrow
    ASSERT_TRUE(t.waitUntil([&] { return firstShown(t) == trackName(16); }, 20s)) << t.screenText();
    t.settle(300ms, 5s);
    EXPECT_TRUE(p.runs().empty()) << "a click on the bar played a file";
    t.alt('x');
    EXPECT_EQ(t.waitExit(20s), 0) << t.screenText();
    EXPECT_TRUE(p.runs().empty());
}

TEST_F(ListMouseKeysE2E, ANameTypedQuicklyFindsTheFile) {
    PtyTerminal t(p.options());
    ASSERT_TRUE(t.waitUntil([&] { return firstShown(t) == trackName(1); }, 20s)) << t.screenText();
    t.alt('f');
    t.type("track 45");
    ASSERT_TRUE(t.waitUntil([&] { return t.contains(trackName(45)); }, 20s)) << t.screenText();
    t.press(tk::Key::Enter);
    ASSERT_TRUE(p.waitForRuns(1, 20s)) << t.screenText();
    EXPECT_EQ(p.runs(), std::vector<std::string>{"rec [" + (p.music() / trackName(45)).string() + "]"});
    ASSERT_TRUE(t.waitFor("Player Config:", 20s)) << t.screenText();
    t.alt('x');
    EXPECT_EQ(t.waitExit(20s), 0) << t.screenText();
}

}  // namespace
