// The painter's bytes for a terminal type, as it would write them (no terminal needed).
#include "terminal/terminal_painter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "terminal/color_map.h"

namespace {

using term::TerminalCaps;
using term::TerminalPainter;

TerminalCaps capsOf(const char* type) {
    auto caps = TerminalCaps::load(type);
    if (!caps) throw std::runtime_error(std::string("no terminfo entry for ") + type);
    return std::move(*caps);
}

// A painter for a terminal type and size, keeping each write.
struct Painting {
    Painting(const char* type, bool utf8, int rows = 25, int cols = 80)
        : caps(capsOf(type)),
          glyphs(utf8),
          painter(caps, glyphs, "too small", [this](std::string_view bytes) { writes.emplace_back(bytes); }) {
        painter.setTerminalSize(rows, cols);
    }
    TerminalCaps caps;
    term::GlyphTable glyphs;
    std::vector<std::string> writes;
    TerminalPainter painter;
};

// Every cell black on light grey.
tk::CellScreen plainScreen() {
    tk::CellScreen s;
    s.fill(0, 0, tk::kRows, tk::kCols, tk::Cell{' ', 0, 7});
    return s;
}

TEST(TerminalPainter, WritesAPresentAtOnceAndAfterItOnlyWhatChanged) {
    Painting t("xterm-256color", true);
    const TerminalCaps& caps = t.caps;
    const std::vector<std::string>& writes = t.writes;
    tk::CellScreen s = plainScreen();
    t.painter.present(s);
    ASSERT_EQ(writes.size(), 1u);
    // The clear paints every cell black on light grey: nothing else is written.
    EXPECT_EQ(writes[0], caps.originalColors + caps.reset + caps.foreground(term::ansiColor(0)) +
                             caps.background(term::ansiColor(7)) + caps.insertOff + caps.scrollRegion(0, 24) +
                             caps.clear + caps.cursorOff);

    s.put(3, 5, "Z", 0, 7);
    t.painter.present(s);
    ASSERT_EQ(writes.size(), 2u);
    EXPECT_EQ(writes[1], caps.moveTo(3, 5) + "Z");  // same colours: no attribute at all

    // The cursor stays where the Z left it; only the foreground changes.
    s.put(3, 6, "Y", 1, 7);
    t.painter.present(s);
    ASSERT_EQ(writes.size(), 3u);
    EXPECT_EQ(writes[2], caps.foreground(term::ansiColor(1)) + "Y");

    t.painter.present(s);
    EXPECT_EQ(writes.size(), 3u);  // nothing changed, nothing written
}

TEST(TerminalPainter, LeavesTheLastCellAloneOnlyWhereWritingItScrolls) {
    struct Case {
        const char* type;
        int rows, cols;
        bool written;
    };
    const Case cases[] = {
        {"xterm-256color", 25, 80, true},  // wraps late: the last cell is safe
        {"ansi", 25, 80, false},           // wraps at once: writing the last cell scrolls
        {"ansi", 30, 100, true},           // the screen's last cell is not the terminal's
    };
    for (const Case& c : cases) {
        Painting t(c.type, true, c.rows, c.cols);
        tk::CellScreen s = plainScreen();
        s.put(tk::kRows - 1, tk::kCols - 1, "Q", 0, 7);
        t.painter.present(s);
        ASSERT_EQ(t.writes.size(), 1u);
        EXPECT_EQ(t.writes[0].find('Q') != std::string::npos, c.written) << c.type << " " << c.rows;
    }
}

TEST(TerminalPainter, DrawsLinesFromTheLineDrawingSetWithoutUtf8) {
    Painting t("xterm-256color", false);
    tk::CellScreen s = plainScreen();
    t.painter.present(s);
    s.put(2, 0, "\xc4" "A", 0, 7);  // a horizontal line, then a letter
    t.painter.present(s);
    ASSERT_EQ(t.writes.size(), 2u);
    EXPECT_EQ(t.writes[1], t.caps.moveTo(2, 0) + t.caps.acsOn + t.caps.acs['q'] + t.caps.acsOff + "A");
}

}  // namespace
