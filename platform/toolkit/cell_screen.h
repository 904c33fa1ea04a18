#pragma once
// The 80 x 25 text screen as cells: a CP850 code and a foreground and background colour from the
// 16 text-mode colours. kTerminalDefault as a colour means "the terminal's own".
#include <cstdint>
#include <string>
#include <vector>

namespace tk {

constexpr int kRows = 25;
constexpr int kCols = 80;
constexpr std::uint8_t kTerminalDefault = 255;

struct Cell {
    std::uint8_t ch = ' ';
    std::uint8_t fore = kTerminalDefault;
    std::uint8_t back = kTerminalDefault;
    bool operator==(const Cell&) const = default;
};

class CellScreen {
public:
    CellScreen();
    Cell& at(int row, int col);
    const Cell& at(int row, int col) const;
    // Writes a CP850 string from (row, col), clipped at the right edge and outside the screen.
    void put(int row, int col, std::string_view cp850, std::uint8_t fore, std::uint8_t back);
    void fill(int row, int col, int rows, int cols, Cell c);
    // Row as CP850 text (tests compare it; msdos::cp850ToUtf8 makes it readable).
    std::string rowText(int row) const;

    // Text cursor: shown at (cursorRow, cursorCol) when cursorVisible.
    bool cursorVisible = false;
    int cursorRow = 0;
    int cursorCol = 0;

    bool operator==(const CellScreen&) const = default;

private:
    std::vector<Cell> cells_;
};

}  // namespace tk
