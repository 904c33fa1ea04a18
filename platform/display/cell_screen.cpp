/*
 * Keeps a character screen as one row-major array of cells, each with a character and two colours,
 * and draws text and filled areas into it. Drawing is cut to the current clip first, after which
 * cells are written through plain pointers without further checks. Both text calls share one row
 * writer, while single-cell access goes through a checked index and ignores the clip.
 */
#include "display/cell_screen.h"

#include <algorithm>
#include <string_view>

namespace tk {

// Rows 0 to 4 against rows 3 to 9 give top 3 and 2 rows. Areas that don't meet get a size of 0,
// never a negative one.
CellRect CellRect::intersect(const CellRect& o) const {
    const int top = std::max(row, o.row), left = std::max(col, o.col);
    const int bottom = std::min(row + rows, o.row + o.rows), right = std::min(col + cols, o.col + o.cols);
    return CellRect{top, left, std::max(0, bottom - top), std::max(0, right - left)};
}

CellScreen::CellScreen(ScreenSize size)
    : size_(size), cells_(static_cast<std::size_t>(size.rows * size.cols)), clip_(whole()) {}

// Replaces the whole object, so the old contents and clip are lost.
void CellScreen::resize(ScreenSize size) { *this = CellScreen(size); }

// On 80 columns, row 2, column 5 is index 165. The check covers this index alone, so the caller
// must keep col within the row.
Cell& CellScreen::at(int row, int col) { return cells_.at(static_cast<std::size_t>(row * size_.cols + col)); }
const Cell& CellScreen::at(int row, int col) const { return cells_.at(static_cast<std::size_t>(row * size_.cols + col)); }

std::span<const Cell> CellScreen::rowCells(int row) const {
    return std::span<const Cell>(&cells_.at(static_cast<std::size_t>(row * size_.cols)), static_cast<std::size_t>(size_.cols));
}

// The clip (always inside the screen) is applied once for the whole text, not per character.
void CellScreen::put(int row, int col, std::string_view cp850, std::uint8_t fore,
                     std::uint8_t back) {
    writeRow(row, col, static_cast<long long>(cp850.size()), cp850, Cell{' ', fore, back});
}

// Text longer than width is cut, and shorter text is followed by blanks in the same colours.
void CellScreen::putPadded(int row, int col, int width, std::string_view cp850, std::uint8_t fore,
                           std::uint8_t back) {
    writeRow(row, col, width, cp850, Cell{' ', fore, back});
}

void CellScreen::writeRow(int row, int col, long long width, std::string_view cp850, Cell blank) {
    if (row < clip_.row || row >= clip_.row + clip_.rows) return;
    // With the clip on columns 0 to 79, "HELLO" at column -2 and width 8 gives from 0, to 6 and
    // textEnd 3: "LLO" is written, then three blanks.
    const long long from = std::max<long long>(col, clip_.col);
    const long long to = std::min<long long>(col + width, clip_.col + clip_.cols);
    const long long textEnd = std::min<long long>(to, col + static_cast<long long>(cp850.size()));
    Cell* line = cells_.data() + static_cast<std::ptrdiff_t>(row) * size_.cols;
    long long c = from;
    for (; c < textEnd; ++c)
        line[c] = Cell{static_cast<std::uint8_t>(cp850[static_cast<std::size_t>(c - col)]), blank.fore, blank.back};
    for (; c < to; ++c) line[c] = blank;
}

// A wide area's first row is written cell by cell and the others are block copies of it; a
// narrow one (a box's side) is written cell by cell, where a copy per row would cost more.
void CellScreen::fill(int row, int col, int rows, int cols, Cell c) {
    constexpr int kCopiedFrom = 16;
    const CellRect area = clip_.intersect(CellRect{row, col, rows, cols});
    // Leaves before a cell pointer is formed for an empty area.
    if (area.rows == 0 || area.cols == 0) return;
    Cell* first = cells_.data() + static_cast<std::ptrdiff_t>(area.row) * size_.cols + area.col;
    // This row must be complete first, as wide areas copy it into the rows below.
    std::fill(first, first + area.cols, c);
    for (int r = 1; r < area.rows; ++r) {
        Cell* line = first + static_cast<std::ptrdiff_t>(r) * size_.cols;
        if (area.cols < kCopiedFrom) std::fill(line, line + area.cols, c);
        else std::copy(first, first + area.cols, line);
    }
}

// Returns the stored bytes unconverted, one per column, without colours.
std::string CellScreen::rowText(int row) const {
    std::string s;
    s.reserve(static_cast<std::size_t>(size_.cols));
    for (int c = 0; c < size_.cols; ++c) s.push_back(static_cast<char>(at(row, c).ch));
    return s;
}

}  // namespace tk
