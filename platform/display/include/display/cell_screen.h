#pragma once
// The text screen as cells: a CP850 code and a foreground and background colour from the 16
// text-mode colours. kTerminalDefault as a colour means "the terminal's own". The screen is the
// 80 x 25 the windows are designed for, or larger where windows grow with the terminal.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tk {

constexpr int kRows = 25;
constexpr int kCols = 80;
constexpr std::uint8_t kTerminalDefault = 255;

// A size in cells.
struct ScreenSize {
    int rows = kRows, cols = kCols;
    bool operator==(const ScreenSize&) const = default;
};

struct Cell {
    std::uint8_t ch = ' ';
    std::uint8_t fore = kTerminalDefault;
    std::uint8_t back = kTerminalDefault;
    bool operator==(const Cell&) const = default;
};

// A rectangle of cells; put and fill write only inside the screen's clip rectangle.
struct CellRect {
    int row = 0, col = 0, rows = kRows, cols = kCols;
    bool contains(int r, int c) const { return r >= row && r < row + rows && c >= col && c < col + cols; }
    CellRect intersect(const CellRect& o) const;
    bool operator==(const CellRect&) const = default;
};

class CellScreen {
public:
    explicit CellScreen(ScreenSize size = {});
    ScreenSize size() const { return size_; }
    int rows() const { return size_.rows; }
    int cols() const { return size_.cols; }
    // All cells blank in the terminal's colours, at the new size; the clip is the whole screen.
    void resize(ScreenSize size);
    CellRect whole() const { return CellRect{0, 0, size_.rows, size_.cols}; }
    Cell& at(int row, int col);
    const Cell& at(int row, int col) const;
    // The cols() cells of a row, for a reader that goes over all of them.
    std::span<const Cell> rowCells(int row) const;
    // Writes a CP850 string from (row, col), clipped to the clip rectangle and the screen.
    void put(int row, int col, std::string_view cp850, std::uint8_t fore, std::uint8_t back);
    void fill(int row, int col, int rows, int cols, Cell c);
    // One cell, when it is inside the clip rectangle.
    void set(int row, int col, Cell c) {
        if (clip_.contains(row, col)) cells_[static_cast<std::size_t>(row * size_.cols + col)] = c;
    }
    // A row of width cells from (row, col): the text, cut at width, then blanks in its colours;
    // clipped as put is. What a list's row or a one-row field shows, in one pass.
    void putPadded(int row, int col, int width, std::string_view cp850, std::uint8_t fore,
                   std::uint8_t back);
    // Row as CP850 text (tests compare it; msdos::cp850ToUtf8 makes it readable).
    std::string rowText(int row) const;

    // Containers set the clip to their inside while their children draw, so that a child too
    // large for its frame never overwrites the frame's border.
    const CellRect& clip() const { return clip_; }
    void setClip(const CellRect& r) { clip_ = r.intersect(whole()); }

    // Text cursor: shown at (cursorRow, cursorCol) when cursorVisible.
    bool cursorVisible = false;
    int cursorRow = 0;
    int cursorCol = 0;

    bool operator==(const CellScreen&) const = default;

private:
    // width cells from (row, col), clipped: the text's characters, then the blank.
    void writeRow(int row, int col, long long width, std::string_view cp850, Cell blank);
    ScreenSize size_;
    std::vector<Cell> cells_;
    CellRect clip_;
};

}  // namespace tk
