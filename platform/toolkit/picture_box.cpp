/*
 * Fills the control's rectangle with blanks first and draws the border over them, so the fill
 * cannot hide it.
 */
#include "toolkit/picture_box.h"

#include "toolkit/draw_helpers.h"

namespace tk {

void PictureBox::draw(CellScreen& s) const {
    Colours c{fore(), back()};
    int row = screenRow(), col = screenCol();
    s.fill(row, col, height(), width(), Cell{' ', c.fore, c.back});
    drawBox(s, row, col, height(), width(), border, c);
}

}  // namespace tk
