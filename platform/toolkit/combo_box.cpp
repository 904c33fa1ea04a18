/*
 * Handles a one-row control whose list drops open over the window. While dropped_ is set, keys and
 * mouse work on highlight_, a provisional choice that becomes the selection only by passing
 * through select(). Opening copies listIndex_ into highlight_, and draw() paints the closed row
 * while drawDropDown() paints the open list on its own. Both the painting and the hit tests take
 * the list's place from dropArea(), so they agree on where it stands.
 */
#include "toolkit/combo_box.h"

#include <algorithm>

#include "drop_down.h"
#include "toolkit/application.h"
#include "toolkit/draw_helpers.h"
#include "toolkit/window.h"

namespace tk {

void ComboBox::setDropped(bool on) {
    dropped_ = on;
    // Starting again from the selection drops any highlight left by an earlier opening that was
    // closed without choosing.
    highlight_ = listIndex_;
    if (on) scrollIntoView(visibleRows());
}

bool ComboBox::closeOverlay() {
    bool was = dropped_;
    dropped_ = false;
    return was;
}

int ComboBox::visibleRows() const { return dropArea(*this, listCount()).rows; }
int ComboBox::dropTop() const { return dropArea(*this, listCount()).top; }

namespace {
// Alt+Down, Alt+Up and F4 open the list and, open, close it choosing the highlighted item.
bool togglesDrop(const KeyEvent& k) {
    return ((k.key == Key::Down || k.key == Key::Up) && k.alt) || k.key == Key::F4;
}
}  // namespace

bool ComboBox::droppedKey(const KeyEvent& k) {
    if (k.key == Key::Enter || togglesDrop(k)) {
        // Closed before select(), so code run by the selection finds the list already shut. A
        // highlight of -1 closes it without choosing.
        dropped_ = false;
        if (highlight_ >= 0) select(highlight_, true);
        return true;
    }
    if (!moveDropHighlight(k, highlight_, listCount())) return false;
    showItem(highlight_, visibleRows());
    return true;
}

bool ComboBox::handleKey(const KeyEvent& k) {
    if (dropped_) return droppedKey(k);
    if (togglesDrop(k)) {
        setDropped(true);
        return true;
    }
    return navigate(k, 1);
}

// The open list's wheel and scroll bar scroll it; a press on an item chooses it.
void ComboBox::handleMouse(const MouseEvent& m, bool) {
    if (dropped_ && (m.action != MouseEvent::Action::Press || onScrollBar(m, dropTop()))) {
        listMouse(m, false, dropTop());
        return;
    }
    if (m.action != MouseEvent::Action::Press) return;
    if (dropped_ && dropDownContains(m.row, m.col)) {
        // The place is read while the list still counts as open; a negative index closes it and
        // leaves the selection alone.
        int i = rowAt(dropTop(), m.row);
        dropped_ = false;
        if (i >= 0) select(i, true);
        return;
    }
    setDropped(!dropped_);
}

void ComboBox::draw(CellScreen& s) const {
    drawClosedDropDown(s, *this, listIndex_ >= 0 ? itemText(listIndex_) : std::string_view());
}

void ComboBox::drawDropDown(CellScreen& s) const {
    if (!dropped_) return;
    DropArea a = dropArea(*this, listCount());
    drawItems(s, a.top, screenCol(), a.rows, width(), highlight_);
}

bool ComboBox::dropDownContains(int row, int col) const {
    return dropped_ && dropArea(*this, listCount()).contains(*this, row, col);
}

}  // namespace tk
