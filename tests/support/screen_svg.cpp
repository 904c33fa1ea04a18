/*
 * Draws a text-mode screen as a standalone SVG picture. toSvg goes through the rows, row() cuts
 * each into runs of cells with equal colours, and run() paints a run as one background rectangle
 * with one text element over it. Character codes are converted from code page 850 to UTF-8 and
 * escaped for XML on the way.
 */
#include "screen_svg.h"

#include <array>
#include <string>
#include <string_view>

#include "msdos/cp850.h"

namespace qvtest {

namespace {

constexpr int kCellWidth = 9;
constexpr int kCellHeight = 16;
constexpr int kBaseline = 12;  // from the top of the cell
constexpr const char* kFont =
    " font-family=\"DejaVu Sans Mono, Consolas, monospace\" font-size=\"14\"";

constexpr std::array<const char*, 16> kPalette = {
    "#000000", "#0000AA", "#00AA00", "#00AAAA", "#AA0000", "#AA00AA", "#AA5500", "#AAAAAA",
    "#555555", "#5555FF", "#55FF55", "#55FFFF", "#FF5555", "#FF55FF", "#FFFF55", "#FFFFFF",
};

// A cell left at the terminal's default takes the colour the caller names: run() passes 0, black,
// for backgrounds and 7, light grey, for text. The mask keeps the index within the 16 entries.
const char* colour(std::uint8_t c, std::uint8_t terminalDefault) {
    return kPalette[(c == tk::kTerminalDefault ? terminalDefault : c) & 15];
}

std::string escaped(std::string_view utf8) {
    std::string out;
    for (char ch : utf8) {
        switch (ch) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        default: out += ch;
        }
    }
    return out;
}

std::string attr(const char* name, int value) {
    return std::string(" ") + name + "=\"" + std::to_string(value) + "\"";
}

// Each character has its own x, so the columns line up whatever the font's advance; spaces are
// no-break spaces, which no renderer collapses.
std::string positions(int from, int to) {
    // Columns 2 to 5, end excluded, give "18 27 36".
    std::string xs;
    for (int col = from; col < to; ++col) xs += (col > from ? " " : "") + std::to_string(col * kCellWidth);
    return xs;
}

std::string glyphs(const tk::CellScreen& screen, int row, int from, int to) {
    std::string utf8;
    for (int col = from; col < to; ++col) {
        const char ch = static_cast<char>(screen.at(row, col).ch);
        // Each cell must give exactly one character, since positions() lists one x per column; so
        // a NUL becomes a blank instead of being dropped. Escaping comes after the conversion and
        // leaves multi-byte characters whole.
        utf8 += ch == ' ' || ch == '\0' ? "\u00A0" : escaped(msdos::cp850ToUtf8(std::string(1, ch)));
    }
    return utf8;
}

// One run: columns [from, to) of row, all of the same colours.
std::string run(const tk::CellScreen& screen, int row, int from, int to) {
    const tk::Cell& first = screen.at(row, from);
    const int x = from * kCellWidth, y = row * kCellHeight, w = (to - from) * kCellWidth;
    std::string out = "<rect" + attr("x", x) + attr("y", y) + attr("width", w) +
                      attr("height", kCellHeight) + " fill=\"" + colour(first.back, 0) + "\"/>\n";
    std::string text;
    for (int col = from; col < to; ++col) text += static_cast<char>(screen.at(row, col).ch);
    // The length 2 makes the NUL part of the set. A run of blanks and NULs needs only its
    // rectangle.
    if (text.find_first_not_of(" \0", 0, 2) == std::string::npos) return out;
    return out + "<text x=\"" + positions(from, to) + "\"" + attr("y", y + kBaseline) + " fill=\"" +
           colour(first.fore, 7) + "\">" + glyphs(screen, row, from, to) + "</text>\n";
}

bool sameColours(const tk::Cell& a, const tk::Cell& b) {
    return a.fore == b.fore && a.back == b.back;
}

std::string row(const tk::CellScreen& screen, int r) {
    std::string out;
    int from = 0;
    // Goes one step past the last column so that the final run is written too; the bound is tested
    // first, so no cell outside the row is read.
    for (int col = 1; col <= tk::kCols; ++col) {
        if (col < tk::kCols && sameColours(screen.at(r, col), screen.at(r, from))) continue;
        out += run(screen, r, from, col);
        from = col;
    }
    return out;
}

}  // namespace

std::string toSvg(const tk::CellScreen& screen) {
    const int w = tk::kCols * kCellWidth, h = tk::kRows * kCellHeight;
    std::string out = "<svg xmlns=\"http://www.w3.org/2000/svg\"" + attr("width", w) +
                      attr("height", h) + " viewBox=\"0 0 " + std::to_string(w) + " " +
                      std::to_string(h) + "\"" + kFont + ">\n";
    // Rows do not overlap, because each run's rectangle is exactly one cell high.
    for (int r = 0; r < tk::kRows; ++r) out += row(screen, r);
    return out + "</svg>\n";
}

}  // namespace qvtest
