/*
 * Works out where an open list stands, draws the closed row and moves the highlight by key,
 * leaving all state with the caller.
 */
#include "drop_down.h"

#include <algorithm>
#include <string>

#include "toolkit/application.h"
#include "toolkit/draw_helpers.h"
#include "toolkit/window.h"

namespace tk {

DropArea dropArea(const Control& c, int itemCount) {
    constexpr int kMaxRows = 8;
    // An empty list still takes one row.
    int rows = std::clamp(itemCount, 1, kMaxRows);
    int below = c.screenRow() + 1;
    if (below + rows <= c.app().screen().rows()) return {below, rows};
    // On 25 rows, a control at row 20 with 8 items would need rows 21 to 28, so its list opens at
    // row 12 and ends just above it.
    return {std::max(0, c.screenRow() - rows), rows};
}

void drawClosedDropDown(CellScreen& s, const Control& c, std::string_view text) {
    Colours colours = textColours(c);
    int row = c.screenRow(), col = c.screenCol(), cols = c.width();
    bool focused = c.showsFocus();
    Colours tc = focused ? colours.inverse() : colours;
    s.putPadded(row, col, cols - 1, text, tc.fore, tc.back);
    s.put(row, col + cols - 1, std::string_view(&glyphs::kArrowDown, 1), colours.fore, colours.back);
}

bool moveDropHighlight(const KeyEvent& k, int& highlight, int count) {
    int last = count - 1;
    switch (k.key) {
        // At either end the key still counts as handled.
        case Key::Up: highlight = std::max(0, highlight - 1); return true;
        case Key::Down: highlight = std::min(last, highlight + 1); return true;
        case Key::Home: highlight = 0; return true;
        case Key::End: highlight = last; return true;
        default: return false;
    }
}

}  // namespace tk
