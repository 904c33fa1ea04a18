/*
 * Draws a screen of character cells through curses, redrawing only what changed. shown_ keeps a
 * copy of the last screen, and present compares each cell with it unless full_ asks for them all.
 * repaint_ is the lighter request: curses sends what it already holds again. setTerminalSize
 * chooses the layout, which decides where the screen sits or whether the notice takes its place.
 */
#include "terminal/curses_painter.h"

#include <curses.h>

#include <algorithm>
#include <climits>
#include <string_view>
#include <vector>

#include "terminal/color_map.h"
#include "toolkit/text_wrap.h"

namespace term {

namespace {

bool startColors() { return has_colors() && start_color() == OK; }

// Without colours a light background shows as reverse video, so buttons and bars stay visible.
bool lightBackground(std::uint8_t back) { return back == 7 || (back >= 8 && back <= 15); }

}  // namespace

// curses must already be running. start_color has to come before use_default_colors and before
// COLORS and COLOR_PAIRS are read, as it sets those two, so the members depend on being
// initialised in this order. The pair count is capped because pair numbers are shorts.
CursesPainter::CursesPainter(const GlyphTable& glyphs, std::string notice)
    : glyphs_(glyphs),
      notice_(std::move(notice)),
      colors_(startColors()),
      defaultColors_(colors_ && use_default_colors() == OK),
      colorCount_(colors_ ? COLORS : 0),
      pairs_(std::min(colors_ ? COLOR_PAIRS : 0, int(SHRT_MAX)),
             [](short pair, short fore, short back) { init_pair(pair, fore, back); }) {}

// The same size again (taking the terminal back from a child) keeps what curses holds: the
// terminal is repainted from it without drawing every cell once more.
void CursesPainter::setTerminalSize(int rows, int cols) {
    if (rows == rows_ && cols == cols_) {
        invalidate();
        return;
    }
    if (rows != LINES || cols != COLS) resizeterm(rows, cols);
    rows_ = rows;
    cols_ = cols;
    layout_ = layoutFor(rows, cols);
    // The layout may have moved the screen, so cells at the old offsets are wiped and full_ has
    // every cell drawn at its new place.
    erase();
    full_ = true;
    invalidate();
}

void CursesPainter::remember(const tk::CellScreen& screen) {
    shown_ = screen;
    full_ = true;  // curses holds an older screen than this one
}

// The cursor fields get values that no real state has, so the next placeCursor sets visibility and
// position afresh. clearok on curscr makes the next refresh clear the terminal and send
// everything.
void CursesPainter::invalidate() {
    repaint_ = true;
    cursor_ = -1;
    cursorRow_ = cursorCol_ = -1;
    clearok(curscr, TRUE);
}

void CursesPainter::redraw() {
    invalidate();
    present(shown_);
}

void CursesPainter::present(const tk::CellScreen& screen) {
    bool changed = full_ || repaint_;
    // The notice is drawn only on a full redraw, since changes to the cells do not affect it; the
    // loop below is then skipped.
    if (full_ && !layout_.fits) drawNotice();
    for (int r = 0; layout_.fits && r < layout_.rows; ++r) {
        for (int c = 0; c < tk::kCols; ++c) {
            const tk::Cell& cell = screen.at(r, c);
            if (!full_ && cell == shown_.at(r, c)) continue;
            drawCell(r, c, cell);
            changed = true;
        }
    }
    // redraw passes shown_ itself, which needs no copy.
    if (&screen != &shown_) shown_ = screen;
    full_ = repaint_ = false;
    // placeCursor stands first so that it runs even when cells have changed, and it comes after
    // the drawing, which moves the curses cursor.
    if (placeCursor(screen) || changed) refresh();
}

void CursesPainter::drawCell(int row, int col, const tk::Cell& cell) {
    TermColor c = colors_ ? mapColor(cell.fore, cell.back, colorCount_) : TermColor{};
    if (!colors_) c.dim = cell.fore == kDarkGrey;
    // Without the terminal's own default colours, white on black takes their place before a pair
    // is asked for.
    if (!defaultColors_) {
        if (c.fore == kDefaultColor) c.fore = COLOR_WHITE;
        if (c.back == kDefaultColor) c.back = COLOR_BLACK;
    }
    unsigned attributes = c.bold ? A_BOLD : c.dim ? A_DIM : A_NORMAL;
    if (!colors_ && lightBackground(cell.back)) attributes |= A_REVERSE;
    const short pair = colors_ ? pairs_.pairFor(c.fore, c.back) : 0;
    drawGlyph(layout_.top + row, layout_.left + col, glyphs_[cell.ch], attributes, pair);
}

void CursesPainter::drawGlyph(int y, int x, const Glyph& g, unsigned attributes, short pair) {
    if (g.wide != 0) {
        const wchar_t text[] = {static_cast<wchar_t>(g.wide), L'\0'};
        cchar_t cc;
        setcchar(&cc, text, attributes, pair, nullptr);
        mvadd_wch(y, x, &cc);
        return;
    }
    // A glyph without a wide form falls back to a line-drawing character, then to plain ASCII. The
    // cast keeps a negative char from spilling into the attribute bits.
    const chtype ch = g.acs != 0 ? NCURSES_ACS(g.acs) : static_cast<unsigned char>(g.ascii);
    mvaddch(y, x, ch | attributes | COLOR_PAIR(pair));
}

void CursesPainter::drawNotice() {
    erase();
    const std::vector<tk::TextLine> lines = tk::wrapText(notice_, cols_);
    // Centres the lines, so 3 lines on 24 rows start at row 10; a notice taller than the terminal
    // starts at row 0.
    const int top = std::max(0, (rows_ - int(lines.size())) / 2);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string_view line = std::string_view(notice_).substr(lines[i].start, lines[i].length);
        const int left = (cols_ - int(line.size())) / 2;
        for (std::size_t j = 0; j < line.size(); ++j) {
            const auto code = static_cast<std::uint8_t>(line[j]);
            drawGlyph(top + int(i), left + int(j), glyphs_[code], A_NORMAL, 0);
        }
    }
}

bool CursesPainter::placeCursor(const tk::CellScreen& screen) {
    const bool show = layout_.fits && screen.cursorVisible && screen.cursorRow >= 0 &&
                      screen.cursorRow < layout_.rows && screen.cursorCol >= 0 &&
                      screen.cursorCol < tk::kCols;
    bool moved = false;
    if (int(show) != cursor_) {
        curs_set(show ? 1 : 0);
        cursor_ = int(show);
        moved = true;
    }
    if (!show) return moved;
    const int y = layout_.top + screen.cursorRow;
    const int x = layout_.left + screen.cursorCol;
    move(y, x);
    moved = moved || y != cursorRow_ || x != cursorCol_;
    cursorRow_ = y;
    cursorCol_ = x;
    return moved;
}

}  // namespace term
