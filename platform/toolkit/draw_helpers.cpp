/*
 * Supplies the drawing pieces that controls share: colours for their state, boxes, captions with
 * an access letter, scroll bars and shortened names. The functions keep no state; they write into
 * the screen they are given or return a value for the caller to draw with. plainCaption() and
 * accessPosition() read ampersands by the same rule, so the position fits the plain text.
 */
#include "toolkit/draw_helpers.h"

#include <algorithm>

#include "toolkit/application.h"

namespace tk {

namespace {
struct BoxChars {
    char tl, tr, bl, br, h, v;
};
constexpr BoxChars kSingle{'\xDA', '\xBF', '\xC0', '\xD9', '\xC4', '\xB3'};
constexpr BoxChars kDouble{'\xC9', '\xBB', '\xC8', '\xBC', '\xCD', '\xBA'};

Cell cell(char ch, Colours c) { return Cell{static_cast<std::uint8_t>(ch), c.fore, c.back}; }
}  // namespace

Colours textColours(const Control& c) {
    constexpr std::uint8_t kDarkGrey = 8, kGrey = 7;
    if (c.effectivelyEnabled()) return {c.fore(), c.back()};
    // Disabled text is dark grey, except on a dark grey background, where it would vanish and grey
    // is used.
    return {c.back() == kDarkGrey ? kGrey : kDarkGrey, c.back()};
}

std::uint8_t accessColour(const Control& c, Colours text) {
    return c.effectivelyEnabled() ? c.app().settings().accessKeyColour : text.fore;
}

void drawBox(CellScreen& s, int row, int col, int rows, int cols, Border border, Colours c) {
    if (border == Border::None || rows < 1 || cols < 1) return;
    const BoxChars& b = border == Border::Double ? kDouble : kSingle;
    // Edges go first and corners last, because the horizontal lines run the full width and the
    // corners must replace their ends. A box of one row is just a line.
    s.fill(row, col, 1, cols, cell(b.h, c));
    if (rows == 1) return;
    const int bottom = row + rows - 1, right = col + cols - 1;
    s.fill(bottom, col, 1, cols, cell(b.h, c));
    for (int r = row + 1; r < bottom; ++r) {
        s.set(r, col, cell(b.v, c));
        s.set(r, right, cell(b.v, c));
    }
    // One column wide, the right-hand corners are the ones that show.
    s.set(row, col, cell(b.tl, c));
    s.set(row, right, cell(b.tr, c));
    s.set(bottom, col, cell(b.bl, c));
    s.set(bottom, right, cell(b.br, c));
}

std::string plainCaption(std::string_view caption) {
    std::string out;
    for (std::size_t i = 0; i < caption.size(); ++i) {
        if (caption[i] == '&' && i + 1 < caption.size()) ++i;
        out.push_back(caption[i]);
    }
    return out;
}

// Counts columns of the shown text, not of the caption: in "A&&B&c" the pair counts once, so the
// result is 3. A result of -1 means no access letter.
int accessPosition(std::string_view caption) {
    int shown = 0;
    for (std::size_t i = 0; i < caption.size(); ++i, ++shown) {
        if (caption[i] != '&' || i + 1 >= caption.size()) continue;
        ++i;
        if (caption[i] != '&') return shown;
    }
    return -1;
}

void drawCaption(CellScreen& s, int row, int col, const Control& control, std::size_t from,
                 std::size_t count, Colours c, std::uint8_t accessFore) {
    const std::string& text = control.shownCaption();
    if (from >= text.size()) return;
    std::string_view part = std::string_view(text).substr(from, count);
    s.put(row, col, part, c.fore, c.back);
    // The position is relative to the part drawn, so a caption split over rows colours its letter
    // only in the row that holds it.
    int at = control.accessAt() - static_cast<int>(from);
    if (at >= 0 && at < static_cast<int>(part.size()))
        s.put(row, col + at, part.substr(at, 1), accessFore, c.back);
}

void drawScrollBar(CellScreen& s, int row, int col, const ScrollView& v, Colours c) {
    if (!ScrollBar::shown(v)) return;
    s.fill(row, col, v.rows, 1, cell(glyphs::kShade, c));
    s.fill(row, col, 1, 1, cell(glyphs::kArrowUp, c));
    s.fill(row + v.rows - 1, col, 1, 1, cell(glyphs::kArrowDown, c));
    if (int thumb = ScrollBar::thumbAt(v); thumb > 0) s.fill(row + thumb, col, 1, 1, cell(glyphs::kBlock, c));
}

Colours highlightColours(Colours c, bool focused) {
    if (focused) return c.inverse();
    return {c.fore, static_cast<std::uint8_t>(c.back == 7 ? 8 : 7)};
}

// The result may point into name or into out, so both must outlive its use.
std::string_view fitName(std::string_view name, int width, std::string& out) {
    const auto cols = static_cast<std::size_t>(std::max(width, 0));
    if (name.size() <= cols) return name;
    if (cols < 3) return name.substr(0, cols);
    const std::size_t dot = name.rfind('.');
    const std::size_t extension = dot == std::string_view::npos || dot == 0 ? 0 : name.size() - dot;
    // The tail keeps the extension where it fits, and at least one leading character stays.
    // "LONGFILENAME.TXT" in 10 columns has a tail of 4, giving "LONGF", the cut mark and ".TXT".
    const std::size_t tail = std::min(std::max((cols - 1) / 2, extension), cols - 2);
    out.assign(name.substr(0, cols - 1 - tail));
    out += glyphs::kCut;
    out.append(name.substr(name.size() - tail));
    return out;
}

int alignOffset(Align a, int length, int width) {
    if (length >= width) return 0;
    // An odd column left over falls on the right: length 5 in width 10 starts at 2.
    if (a == Align::Center) return (width - length) / 2;
    if (a == Align::Right) return width - length;
    return 0;
}

}  // namespace tk
