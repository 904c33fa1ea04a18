/*
 * Decides whether the terminal is large enough and, if so, centres the screen on it.
 */
#include "terminal/screen_layout.h"

#include <algorithm>

namespace term {

ScreenLayout layoutFor(int terminalRows, int terminalCols) { return layoutFor(terminalRows, terminalCols, {}); }

ScreenLayout layoutFor(int terminalRows, int terminalCols, tk::ScreenSize screen) {
    ScreenLayout l;
    l.fits = terminalRows >= kMinimumRows && terminalCols >= kMinimumCols;
    if (!l.fits) return l;
    // An odd spare row goes below: 25 rows on 30 give top 2.
    l.top = std::max(0, (terminalRows - screen.rows) / 2);
    l.left = std::max(0, (terminalCols - screen.cols) / 2);
    l.rows = std::min(screen.rows, terminalRows);
    return l;
}

}  // namespace term
