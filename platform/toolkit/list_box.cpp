/*
 * Ties the shared list behaviour to a box whose rows start at the control's own top row.
 */
#include "toolkit/list_box.h"

namespace tk {

bool ListBox::handleKey(const KeyEvent& k) { return navigate(k, visibleRows()); }

void ListBox::handleMouse(const MouseEvent& m, bool doubleClick) {
    listMouse(m, doubleClick, screenRow());
}

void ListBox::draw(CellScreen& s) const {
    drawItems(s, screenRow(), screenCol(), height(), width());
}

}  // namespace tk
