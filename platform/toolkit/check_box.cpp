/*
 * A two-state box toggled by the space bar or a mouse press, both through setValue, which raises
 * the click only on a real change.
 */
#include "toolkit/check_box.h"

#include "toolkit/application.h"
#include "toolkit/draw_helpers.h"
#include "toolkit/window.h"

namespace tk {

void CheckBox::setValue(int v) {
    // Any non-zero value counts as checked: 5 is stored as 1, and setting it again raises no
    // click.
    v = v ? 1 : 0;
    if (v == value_) return;
    value_ = v;
    raiseClick();
}

bool CheckBox::handleKey(const KeyEvent& k) {
    if (k.key != Key::Char || k.ch != ' ' || k.alt) return false;
    setValue(1 - value_);
    return true;
}

void CheckBox::handleMouse(const MouseEvent& m, bool) {
    if (m.action == MouseEvent::Action::Press) setValue(1 - value_);
}

// "[X] caption"; with the focus the text cursor stands in the brackets.
void CheckBox::draw(CellScreen& s) const {
    Colours c = textColours(*this);
    int row = screenRow(), col = screenCol();
    s.fill(row, col, height(), width(), Cell{' ', c.fore, c.back});
    s.put(row, col, value_ ? "[X]" : "[ ]", c.fore, c.back);
    // Brackets and a space take four columns, so a width of 10 leaves 6 for the caption.
    if (width() > 4)
        drawCaption(s, row, col + 4, *this, 0, width() - 4, c, accessColour(*this, c));
    if (showsFocus()) {
        s.cursorVisible = true;
        s.cursorRow = row;
        s.cursorCol = col + 1;
    }
}

}  // namespace tk
