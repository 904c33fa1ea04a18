#pragma once
// Where the 80 x 25 screen (or a larger one, filling the terminal) goes on a terminal of a given
// size: centred in a larger one, the last row clipped at 24 rows; a terminal smaller than 80 x 24
// cannot show it.
#include "display/cell_screen.h"

namespace term {

// The smallest terminal that shows the screen: every column, and every row but the last, which
// holds no more than the main window's bottom border.
constexpr int kMinimumRows = tk::kRows - 1;
constexpr int kMinimumCols = tk::kCols;

struct ScreenLayout {
    bool fits = false;
    int top = 0;   // terminal row of the screen's first row
    int left = 0;  // terminal column of the screen's first column
    int rows = 0;  // screen rows shown (24 or 25)
    bool operator==(const ScreenLayout&) const = default;
};

ScreenLayout layoutFor(int terminalRows, int terminalCols);
// The same for a screen of another size (one that fills the terminal): centred where smaller,
// its rows and columns beyond the terminal's clipped while the windows have not followed yet.
ScreenLayout layoutFor(int terminalRows, int terminalCols, tk::ScreenSize screen);

}  // namespace term
