// fill-terminal and natural-order set in quorvane.ini, as the real program shows them in a
// terminal: the main window filling 132 x 43 with its lists grown, following the terminal as it
// is resized; the lists in natural order.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include "installed_program.h"
#include "screen_cells.h"

namespace {

using namespace std::chrono_literals;
using qvtest::InstalledProgram;
using qvtest::PtyTerminal;

const std::string kHeading = "Quorvane v1.40  (c) 2026 the Quorvane developers";

struct Program {
    InstalledProgram p;
    explicit Program(const char* settings) {
        p.touch("01 - Artist - A Long Title (live).MOD");
        p.touch("01 - Artist - A Long Title.MOD");
        for (const char* f : {"Track 1.MOD", "Track 2.MOD", "Track 10.MOD", "Track 02.MOD"}) p.touch(f);
        p.useRecordingSet();
        std::ofstream(p.dir() / "quorvane.ini") << settings;
    }
};

// UTF-8 text at a cell, one character a cell.
bool at(const PtyTerminal& t, int row, int col, const std::string& text) {
    const auto cells = std::count_if(text.begin(), text.end(), [](char c) { return (c & 0xC0) != 0x80; });
    return qvtest::cellText(t, row, col, static_cast<int>(cells)) == text;
}

TEST(FillTerminalE2E, TheMainWindowFills132x43AndFollowsAResize) {
    Program m("fill-terminal = yes\n");
    PtyTerminal t(m.p.options(43, 132));
    // The frame is written from the top down: its last row tells it has all come.
    ASSERT_TRUE(t.waitUntil([&] { return at(t, 38, 33, "Player Config:") && at(t, 42, 131, "\u2518"); }, 20s))
        << t.screenText();
    EXPECT_TRUE(at(t, 1, (130 - static_cast<int>(kHeading.size())) / 2 + 1, kHeading)) << t.screenText();
    EXPECT_TRUE(at(t, 4, 82, "Directory:")) << t.screenText();
    EXPECT_TRUE(at(t, 38, 82, "Drives:")) << t.screenText();
    EXPECT_TRUE(at(t, 5, 32, "01 - Artist - A Long Title (live).MOD")) << t.screenText();  // whole in 47 columns
    EXPECT_TRUE(at(t, 7, 7, "Play")) << t.screenText();  // the buttons where they were
    EXPECT_EQ(qvtest::cellText(t, 42, 0, 1), "\u2514") << t.screenText();    // the frame's corners at
    EXPECT_EQ(qvtest::cellText(t, 42, 131, 1), "\u2518") << t.screenText();  // the terminal's
    // Smaller: the window follows; 80 x 25: the designed layout, the long name cut again.
    t.resize(30, 100);
    ASSERT_TRUE(t.waitUntil([&] { return at(t, 25, 33, "Player Config:") && at(t, 25, 66, "Drives:"); }, 20s))
        << t.screenText();
    t.resize(25, 80);
    ASSERT_TRUE(t.waitUntil([&] { return at(t, 20, 33, "Player Config:") && at(t, 20, 56, "Drives:"); }, 20s))
        << t.screenText();
    EXPECT_TRUE(at(t, 5, 32, "01 - Artis\u2026(live).MOD")) << t.screenText();
    t.alt('x');
    ASSERT_EQ(t.waitExit(20s), 0) << t.screenText();
    EXPECT_EQ(t.unrestored(), "");
}

// Without the setting a larger terminal shows the 80 x 25 screen centred, as ever.
TEST(FillTerminalE2E, OffTheScreenStaysCentred) {
    Program m("");
    PtyTerminal t(m.p.options(43, 132));
    ASSERT_TRUE(t.waitUntil([&] { return at(t, 9 + 20, 26 + 33, "Player Config:"); }, 20s)) << t.screenText();
    t.alt('x');
    ASSERT_EQ(t.waitExit(20s), 0) << t.screenText();
}

TEST(FillTerminalE2E, NaturalOrderListsNumbersByValue) {
    Program m("natural-order = yes\n");
    PtyTerminal t(m.p.options());
    ASSERT_TRUE(t.waitFor("Player Config:", 20s)) << t.screenText();
    const std::vector<std::string> rows = {"01 - Artis\u2026(live).MOD", "01 - Artis\u2026 Title.MOD", "Track 1.MOD",
                                           "Track 02.MOD", "Track 2.MOD", "Track 10.MOD"};
    for (std::size_t i = 0; i < rows.size(); ++i)
        EXPECT_TRUE(at(t, 5 + static_cast<int>(i), 32, rows[i])) << i << "\n" << t.screenText();
    t.alt('x');
    ASSERT_EQ(t.waitExit(20s), 0) << t.screenText();
}

}  // namespace
