#pragma once
// The pieces of the drop-down list (ComboBox, which the drive list is built on): where the open
// list stands (under its one-row control, or above it when the screen has no room below; at most
// eight rows), the closed row, and the keys that move the highlight in the open list.
#include <string_view>

#include "toolkit/control.h"

namespace tk {

struct DropArea {
    int top, rows;
    bool contains(const Control& c, int row, int col) const {
        return row >= top && row < top + rows && col >= c.screenCol() && col < c.screenCol() + c.width();
    }
};

DropArea dropArea(const Control& c, int itemCount);

// The closed control: its text (inverse while focused) and the arrow at the right end.
void drawClosedDropDown(CellScreen& s, const Control& c, std::string_view text);

// Up, Down, Home and End move the highlight among count entries; false for other keys.
bool moveDropHighlight(const KeyEvent& k, int& highlight, int count);

}  // namespace tk
