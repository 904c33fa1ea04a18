#include "terminal/terminal_painter.h"

#include <algorithm>
#include <cstring>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "display/text_wrap.h"
#include "msdos/utf8.h"
#include "terminal/color_map.h"

namespace term {

namespace {

// Without colours a light background shows as reverse video, so buttons and bars stay visible.
bool lightBackground(std::uint8_t back) { return back == 7 || (back >= 8 && back <= 15); }

// A cell's colour as one of the 16 text-mode colours or the terminal's own (16), and back.
std::uint8_t shadeOf(std::uint8_t color) { return color < 16 ? color : 16; }
std::uint8_t shadeColor(int shade) { return shade < 16 ? static_cast<std::uint8_t>(shade) : tk::kTerminalDefault; }

// A row compared as bytes, many at a time: a key's change leaves most rows as they were.
static_assert(std::has_unique_object_representations_v<tk::Cell>);
bool sameCells(std::span<const tk::Cell> a, std::span<const tk::Cell> b) {
    return std::memcmp(a.data(), b.data(), a.size_bytes()) == 0;
}

// A cell as one number, for comparisons in a register.
std::uint32_t keyOf(const tk::Cell& c) { return c.ch | std::uint32_t(c.fore) << 8 | std::uint32_t(c.back) << 16; }

// The cost of a form the run cannot take: more than any run costs, even with bytes added.
constexpr std::size_t kNever = std::size_t{1} << 30;

// rep is used where it is "the character, then a sequence that repeats the last character"
// (ECMA-48's REP, as xterm's entry has it), and only for an ASCII character: terminfo's rep takes
// one byte, and terminals that take the sequence from an entry that says xterm (tmux before
// 3.5 among them) repeat nothing else. By run length, from 2 to a row's width; empty when the
// terminal has no rep of that form.
std::vector<std::string> repeatTailsOf(const TerminalCaps& caps, int cols) {
    if (caps.rep.empty()) return {};
    std::vector<std::string> tails(static_cast<std::size_t>(cols + 1));
    for (int count = 2; count <= cols; ++count) {
        const std::string a = caps.repeat('a', count), b = caps.repeat('b', count);
        const bool charThenTail = a.size() > 1 && b.size() == a.size() && a[0] == 'a' && b[0] == 'b' &&
                                  a.compare(1, std::string::npos, b, 1) == 0 &&
                                  a.find('a', 1) == std::string::npos;
        if (!charThenTail) return {};
        tails[count] = a.substr(1);
    }
    return tails;
}

// ech blanks in the current background only where erasing uses it (bce); by run length.
std::vector<std::string> erasesOf(const TerminalCaps& caps, int cols) {
    if (caps.ech.empty() || !caps.backColorErase) return {};
    std::vector<std::string> erases(static_cast<std::size_t>(cols + 1));
    for (int count = 1; count <= cols; ++count) erases[static_cast<std::size_t>(count)] = caps.eraseChars(count);
    return erases;
}

}  // namespace

TerminalPainter::TerminalPainter(const TerminalCaps& caps, const GlyphTable& glyphs, std::string notice,
                                 Output out)
    : caps_(caps),
      notice_(std::move(notice)),
      out_(std::move(out)),
      repeatTails_(repeatTailsOf(caps, tk::kCols)),
      erases_(erasesOf(caps, tk::kCols)),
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
        b.repeatable = g.wide < 0x80;
        b.blank = g.wide == U' ';
        return b;
    }
    const char acs = g.acs != 0 ? caps_.acs[static_cast<unsigned char>(g.acs)] : '\0';
    b.acs = acs != '\0' && !caps_.acsOn.empty();
    b.text[0] = b.acs ? acs : g.ascii;
    b.size = 1;
    b.repeatable = !b.acs;
    b.blank = !b.acs && g.ascii == ' ';
    return b;
}

int TerminalPainter::pairOf(const tk::Cell& cell) { return shadeOf(cell.fore) * kShades + shadeOf(cell.back); }

TerminalPainter::Pen TerminalPainter::penFor(const tk::Cell& cell) const {
    Pen p = pens_[static_cast<std::size_t>(pairOf(cell))];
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
        layOut();
        fullStart_ = caps_.insertOff + caps_.scrollRegion(0, rows - 1) + caps_.clear;
    }
    invalidate();
}

// A screen wider than 80 columns needs runs, repeats and erases that long.
void TerminalPainter::layOut() {
    layout_ = layoutFor(rows_, cols_, screen_);
    shownCols_ = std::min(screen_.cols, std::max(cols_, 0));
    moves_.assign(static_cast<std::size_t>(layout_.rows * shownCols_), std::string());
    runEnds_.assign(static_cast<std::size_t>(layout_.rows * shownCols_), 0);
    const auto longest = static_cast<std::size_t>(shownCols_ + 1);
    if (!repeatTails_.empty() && repeatTails_.size() < longest) repeatTails_ = repeatTailsOf(caps_, shownCols_);
    if (!erases_.empty() && erases_.size() < longest) erases_ = erasesOf(caps_, shownCols_);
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
    if (screen.size() != screen_) {
        screen_ = screen.size();
        layOut();
        invalidate();
    }
    pending_.clear();
    const bool full = full_;
    if (full) beginFull(screen);
    for (int r = 0; layout_.fits && r < layout_.rows; ++r) {
        const std::span<const tk::Cell> now = screen.rowCells(r);
        if (full) {
            paintRow(r, now, nullptr);
            continue;
        }
        const std::span<const tk::Cell> before = shown_.rowCells(r);  // of the same size, else full
        if (!sameCells(now, before)) paintRow(r, now, before.data());
    }
    if (&screen != &shown_) shown_ = screen;
    full_ = false;
    clearPen_ = -1;
    placeCursor(screen);
    if (!pending_.empty()) out_(pending_);
}

// Whatever wrote to the terminal meanwhile may have left it inserting characters or scrolling
// part of the screen only.
void TerminalPainter::beginFull(const tk::CellScreen& screen) {
    findRuns(screen);
    clearPen_ = clearPen();
    use(clearPen_ < 0 ? Pen{} : pens_[clearPen_]);
    pending_ += fullStart_;
    cursorY_ = cursorX_ = 0;
    if (!layout_.fits) writeNotice();
}

// The runs of equal cells of every row shown, and the blanks in each pair of colours, in one
// pass, for the clear and for the painting after it.
void TerminalPainter::findRuns(const tk::CellScreen& screen) {
    blanks_.fill(0);
    for (int r = 0; r < layout_.rows; ++r) {
        const std::span<const tk::Cell> row = screen.rowCells(r);
        std::uint16_t* ends = &runEnds_[static_cast<std::size_t>(r * shownCols_)];
        for (int c = 0; c < shownCols_;) {
            const std::uint32_t key = keyOf(row[c]);
            int end = c + 1;
            while (end < shownCols_ && keyOf(row[end]) == key) ++end;
            if (glyphBytes_[row[c].ch].blank) blanks_[static_cast<std::size_t>(pairOf(row[c]))] += end - c;
            ends[c] = static_cast<std::uint16_t>(end);
            c = end;
        }
    }
}

// With back colour erase the clear fills the terminal with the current background: the colours
// of the screen's most common blank, whose cells are then already drawn. Only colours without
// attributes (an erase drops them) and, where the terminal is larger than the screen, only the
// terminal's own colours, which its margins have. -1: clear as the terminal would anyway.
int TerminalPainter::clearPen() const {
    if (!caps_.backColorErase || !layout_.fits) return -1;
    const bool covers = layout_.top == 0 && layout_.left == 0 && layout_.rows == rows_ && cols_ == shownCols_;
    int best = -1;
    for (int p = 0; p < kShades * kShades; ++p) {
        const Pen& pen = pens_[static_cast<std::size_t>(p)];
        const bool plain = !pen.bold && !pen.dim && !pen.reverse;
        if (plain && (covers || pen == Pen{}) && blanks_[p] > 0 && (best < 0 || blanks_[p] > blanks_[best])) best = p;
    }
    return best;
}

// A row as runs of equal cells, as found for a full present; with `before`, the runs of equal
// cells among those that differ from it.
void TerminalPainter::paintRow(int row, std::span<const tk::Cell> now, const tk::Cell* before) {
    const std::uint16_t* ends = &runEnds_[static_cast<std::size_t>(row * shownCols_)];
    for (int c = 0; c < shownCols_;) {
        if (before == nullptr) {
            writeRun(row, c, ends[c] - c, now[c]);
            c = ends[c];
            continue;
        }
        const std::uint32_t key = keyOf(now[c]);
        if (keyOf(before[c]) == key) {
            ++c;
            continue;
        }
        int end = c + 1;
        while (end < shownCols_ && keyOf(now[end]) == key && keyOf(before[end]) != key) ++end;
        writeRun(row, c, end - c, now[c]);
        c = end;
    }
}

// The terminal's last cell scrolls the screen when written on a terminal that wraps at once
// (automatic margins without the late wrap); it is left blank there.
void TerminalPainter::writeRun(int row, int col, int count, const tk::Cell& cell) {
    const int y = layout_.top + row;
    const int x = layout_.left + col;
    if (y == rows_ - 1 && x + count == cols_ && caps_.autoMargin && !caps_.lateWrap) --count;
    if (count <= 0) return;
    const Bytes& b = glyphBytes_[cell.ch];
    const int pair = pairOf(cell);
    if (pair == clearPen_ && b.blank && skipsCleared(y, x, count, b)) return;
    moveTo(y, x);
    // Cells side by side mostly share their colours: their pen is looked up and compared once.
    const int cellPen = pair * 2 + int(b.acs);
    if (cellPen != cellPen_) {
        use(penFor(cell));
        cellPen_ = cellPen;
    }
    appendRun(b, count, y, x);
}

// Blanks the clear has drawn are passed over where the move beyond them is no longer than
// writing them out cell by cell, even where a repeat would be a little shorter than the move: a
// terminal's work is by the cells it draws, a repeat's as much as each copy's. A move is needed
// anyway where the cursor is elsewhere or the row ends there.
bool TerminalPainter::skipsCleared(int y, int x, int count, const Bytes& b) {
    const int end = x + count;
    if (y != cursorY_ || x != cursorX_ || end == layout_.left + shownCols_) return true;
    return moveString(y, end).size() <= std::size_t(count) * b.size;
}

// The run's cells in its shortest form: each cell, the first and a repeat, or an erase. Some
// terminals (libvterm's) take a repeat that ends beside the last column as if it had filled that
// column too, and wrap the next character: there the run's last cell is written out.
void TerminalPainter::appendRun(const Bytes& b, int count, int y, int x) {
    const int end = x + count;
    if (count == 1) {  // most of a text: no other form is shorter
        pending_.append(b.text.data(), b.size);
        cursorX_ = end < cols_ ? end : -1;
        return;
    }
    const int repeated = end == cols_ - 1 ? count - 1 : count;
    const std::size_t copies = std::size_t(count) * b.size;
    const std::size_t repeat = repeatCost(b, repeated) + std::size_t(count - repeated) * b.size;
    const std::size_t erase = b.blank && !pen_.bold && !pen_.dim && !pen_.reverse ? eraseCost(count, y, end) : kNever;
    if (erase < copies && erase < repeat) {
        pending_ += erases_[static_cast<std::size_t>(count)];
        return;  // the cursor stays at the run's first cell
    }
    pending_.append(b.text.data(), b.size);
    const int written = repeat < copies ? repeated : 1;
    if (written > 1) pending_ += repeatTails_[static_cast<std::size_t>(written)];
    for (int i = written; i < count; ++i) pending_.append(b.text.data(), b.size);
    // At the last column the cursor waits to wrap; where it is then differs between terminals.
    cursorX_ = end < cols_ ? end : -1;
}

std::size_t TerminalPainter::repeatCost(const Bytes& b, int count) const {
    if (count < 2 || !b.repeatable || repeatTails_.empty()) return kNever;
    return b.size + repeatTails_[static_cast<std::size_t>(count)].size();
}

// An erase leaves the cursor where it was: the move past the run counts, unless the row ends
// there (the next row needs a move of its own).
std::size_t TerminalPainter::eraseCost(int count, int y, int end) {
    if (erases_.empty()) return kNever;
    const std::size_t move = end == layout_.left + shownCols_ ? 0 : moveString(y, end).size();
    return erases_[static_cast<std::size_t>(count)].size() + move;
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

// The moves to the screen's cells are made once, by terminfo, and kept.
const std::string& TerminalPainter::moveString(int y, int x) {
    const int row = y - layout_.top, col = x - layout_.left;
    if (row < 0 || row >= layout_.rows || col < 0 || col >= shownCols_) {
        farMove_ = caps_.moveTo(y, x);
        return farMove_;
    }
    std::string& move = moves_[static_cast<std::size_t>(row * shownCols_ + col)];
    if (move.empty()) move = caps_.moveTo(y, x);
    return move;
}

void TerminalPainter::moveTo(int y, int x) {
    if (y == cursorY_ && x == cursorX_) return;
    pending_ += moveString(y, x);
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
                      screen.cursorCol < shownCols_;
    if (show) moveTo(layout_.top + screen.cursorRow, layout_.left + screen.cursorCol);
    if (int(show) == cursorShown_) return;
    pending_ += show ? caps_.cursorOn : caps_.cursorOff;
    cursorShown_ = int(show);
}

}  // namespace term
