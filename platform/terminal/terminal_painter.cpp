#include "terminal/terminal_painter.h"

#include <algorithm>
#include <span>
#include <string_view>
#include <vector>

#include "msdos/utf8.h"
#include "terminal/color_map.h"
#include "toolkit/text_wrap.h"

namespace term {

namespace {

// Without colours a light background shows as reverse video, so buttons and bars stay visible.
bool lightBackground(std::uint8_t back) { return back == 7 || (back >= 8 && back <= 15); }

// A cell's colour as one of the 16 text-mode colours or the terminal's own (16), and back.
std::uint8_t shadeOf(std::uint8_t color) { return color < 16 ? color : 16; }
std::uint8_t shadeColor(int shade) { return shade < 16 ? static_cast<std::uint8_t>(shade) : tk::kTerminalDefault; }

}  // namespace

TerminalPainter::TerminalPainter(const TerminalCaps& caps, const GlyphTable& glyphs, std::string notice,
                                 Output out)
    : caps_(caps),
      notice_(std::move(notice)),
      out_(std::move(out)),
      defaultColors_(!caps.originalColors.empty()) {
    for (int code = 0; code < 256; ++code) glyphBytes_[code] = bytesOf(glyphs[static_cast<std::uint8_t>(code)]);
    for (int fore = 0; fore < kShades; ++fore)
        for (int back = 0; back < kShades; ++back)
            pens_[fore * kShades + back] = penOf(shadeColor(fore), shadeColor(back));
}

// A glyph's bytes: its character in UTF-8, else its line-drawing character where the terminal
// has one, else its ASCII stand-in.
TerminalPainter::Bytes TerminalPainter::bytesOf(const Glyph& g) const {
    Bytes b;
    if (g.wide != 0) {
        std::string text;
        msdos::appendUtf8(text, g.wide);
        b.size = static_cast<std::uint8_t>(std::min(text.size(), b.text.size()));
        std::copy_n(text.begin(), b.size, b.text.begin());
        return b;
    }
    const char acs = g.acs != 0 ? caps_.acs[static_cast<unsigned char>(g.acs)] : '\0';
    b.acs = acs != '\0' && !caps_.acsOn.empty();
    b.text[0] = b.acs ? acs : g.ascii;
    b.size = 1;
    return b;
}

TerminalPainter::Pen TerminalPainter::penFor(const tk::Cell& cell) const {
    Pen p = pens_[shadeOf(cell.fore) * kShades + shadeOf(cell.back)];
    p.acs = glyphBytes_[cell.ch].acs;
    return p;
}

TerminalPainter::Pen TerminalPainter::penOf(std::uint8_t fore, std::uint8_t back) const {
    Pen p;
    if (caps_.colors <= 0) {
        p.dim = fore == kDarkGrey;
        p.reverse = lightBackground(back);
        return p;
    }
    const TermColor c = mapColor(fore, back, caps_.colors);
    p.fore = c.fore;
    p.back = c.back;
    p.bold = c.bold;
    p.dim = c.dim;
    if (!defaultColors_) {
        if (p.fore == kDefaultColor) p.fore = 7;
        if (p.back == kDefaultColor) p.back = 0;
    }
    return p;
}

void TerminalPainter::setTerminalSize(int rows, int cols) {
    if (rows != rows_ || cols != cols_) {
        rows_ = rows;
        cols_ = cols;
        layout_ = layoutFor(rows, cols);
        rowStarts_.assign(static_cast<std::size_t>(std::max(rows, 0)), std::string());
        fullStart_ = caps_.insertOff + caps_.scrollRegion(0, rows - 1) + caps_.clear;
    }
    invalidate();
}

void TerminalPainter::remember(const tk::CellScreen& screen) {
    shown_ = screen;
    full_ = true;
}

void TerminalPainter::invalidate() {
    full_ = true;
    penKnown_ = false;
    cellPen_ = -1;
    cursorY_ = cursorX_ = -1;
    cursorShown_ = -1;
}

void TerminalPainter::redraw() {
    invalidate();
    present(shown_);
}

void TerminalPainter::present(const tk::CellScreen& screen) {
    pending_.clear();
    const bool full = full_;
    if (full) {
        // Whatever wrote to the terminal meanwhile may have left it inserting characters or
        // scrolling part of the screen only.
        use(Pen{});
        pending_ += fullStart_;
        cursorY_ = cursorX_ = 0;
        if (!layout_.fits) writeNotice();
    }
    for (int r = 0; layout_.fits && r < layout_.rows; ++r) {
        const std::span<const tk::Cell> now = screen.rowCells(r);
        const std::span<const tk::Cell> before = shown_.rowCells(r);
        if (!full && std::equal(now.begin(), now.end(), before.begin())) continue;
        for (int c = 0; c < tk::kCols; ++c)
            if (full || !(now[c] == before[c])) writeCell(r, c, now[c]);
    }
    if (&screen != &shown_) shown_ = screen;
    full_ = false;
    placeCursor(screen);
    if (!pending_.empty()) out_(pending_);
}

// The terminal's last cell scrolls the screen when written on a terminal that wraps at once
// (automatic margins without the late wrap); it is left blank there.
void TerminalPainter::writeCell(int row, int col, const tk::Cell& cell) {
    const int y = layout_.top + row;
    const int x = layout_.left + col;
    if (y == rows_ - 1 && x == cols_ - 1 && caps_.autoMargin && !caps_.lateWrap) return;
    moveTo(y, x);
    const Bytes& b = glyphBytes_[cell.ch];
    // Cells side by side mostly share their colours: their pen is looked up and compared once.
    const int cellPen = (shadeOf(cell.fore) * kShades + shadeOf(cell.back)) * 2 + int(b.acs);
    if (cellPen != cellPen_) {
        use(penFor(cell));
        cellPen_ = cellPen;
    }
    pending_.append(b.text.data(), b.size);
    // At the last column the cursor waits to wrap; where it is then differs between terminals.
    cursorX_ = x + 1 < cols_ ? x + 1 : -1;
}

void TerminalPainter::writeNotice() {
    const std::vector<tk::TextLine> lines = tk::wrapText(notice_, cols_);
    const int top = std::max(0, (rows_ - int(lines.size())) / 2);
    for (std::size_t i = 0; i < lines.size() && top + int(i) < rows_; ++i) {
        const std::string_view line = std::string_view(notice_).substr(lines[i].start, lines[i].length);
        moveTo(top + int(i), std::max(0, (cols_ - int(line.size())) / 2));
        for (char ch : line) {
            const Bytes& b = glyphBytes_[static_cast<std::uint8_t>(ch)];
            Pen p;
            p.acs = b.acs;
            use(p);
            pending_.append(b.text.data(), b.size);
        }
        cursorX_ = -1;
    }
}

// The moves to the screen's left edge, one a row, are made once.
void TerminalPainter::moveTo(int y, int x) {
    if (y == cursorY_ && x == cursorX_) return;
    if (x == layout_.left && y >= 0 && y < int(rowStarts_.size())) {
        std::string& start = rowStarts_[static_cast<std::size_t>(y)];
        if (start.empty()) start = caps_.moveTo(y, x);
        pending_ += start;
    } else {
        pending_ += caps_.moveTo(y, x);
    }
    cursorY_ = y;
    cursorX_ = x;
}

// Attributes are only ever switched off all together (sgr0), which also ends the line-drawing
// set and, with op, the colours; colours alone change without it.
void TerminalPainter::use(const Pen& pen) {
    if (penKnown_ && pen == pen_) return;
    const bool sameAttributes = penKnown_ && pen.bold == pen_.bold && pen.dim == pen_.dim &&
                                pen.reverse == pen_.reverse;
    if (!sameAttributes) {
        pending_ += caps_.originalColors;
        pending_ += caps_.reset;
        pen_ = Pen{};
        if (pen.bold) pending_ += caps_.bold;
        if (pen.dim) pending_ += caps_.dim;
        if (pen.reverse) pending_ += caps_.reverse;
    }
    if (pen.acs != pen_.acs) pending_ += pen.acs ? caps_.acsOn : caps_.acsOff;
    if ((pen.fore == kDefaultColor && pen_.fore != kDefaultColor) ||
        (pen.back == kDefaultColor && pen_.back != kDefaultColor)) {
        pending_ += caps_.originalColors;
        pen_.fore = pen_.back = kDefaultColor;
    }
    if (pen.fore != pen_.fore) pending_ += caps_.foreground(pen.fore);
    if (pen.back != pen_.back) pending_ += caps_.background(pen.back);
    pen_ = pen;
    penKnown_ = true;
    cellPen_ = -1;
}

void TerminalPainter::placeCursor(const tk::CellScreen& screen) {
    const bool show = layout_.fits && screen.cursorVisible && screen.cursorRow >= 0 &&
                      screen.cursorRow < layout_.rows && screen.cursorCol >= 0 &&
                      screen.cursorCol < tk::kCols;
    if (show) moveTo(layout_.top + screen.cursorRow, layout_.left + screen.cursorCol);
    if (int(show) == cursorShown_) return;
    pending_ += show ? caps_.cursorOn : caps_.cursorOff;
    cursorShown_ = int(show);
}

}  // namespace term
