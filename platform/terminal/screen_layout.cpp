/*
 * Centres the screen in the terminal: an odd spare row or column falls below or right, and a short
 * terminal loses bottom rows.
 */
#include "terminal/screen_layout.h"

#include <algorithm>

namespace term {

ScreenLayout layoutFor(int terminalRows, int terminalCols) {
    ScreenLayout l;
    l.fits = terminalRows >= kMinimumRows && terminalCols >= kMinimumCols;
    if (!l.fits) return l;
    l.top = std::max(0, (terminalRows - tk::kRows) / 2);
    l.left = (terminalCols - tk::kCols) / 2;
    l.rows = std::min(tk::kRows, terminalRows);
    return l;
}

}  // namespace term
