#include "combo_box.h"

#include <algorithm>

#include "application.h"
#include "draw_helpers.h"
#include "drop_down.h"
#include "window.h"

namespace tk {

void ComboBox::setDropped(bool on) {
    dropped_ = on;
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

bool ComboBox::droppedKey(const KeyEvent& k) {
    int last = listCount() - 1;
    switch (k.key) {
        case Key::Up: highlight_ = std::max(0, highlight_ - 1); break;
        case Key::Down: highlight_ = std::min(last, highlight_ + 1); break;
        case Key::Home: highlight_ = 0; break;
        case Key::End: highlight_ = last; break;
        case Key::Enter:
            dropped_ = false;
            if (highlight_ >= 0) select(highlight_, true);
            return true;
        default: return false;
    }
    showItem(highlight_, visibleRows());
    return true;
}

bool ComboBox::handleKey(const KeyEvent& k) {
    if (dropped_) return droppedKey(k);
    if ((k.key == Key::Down && k.alt) || k.key == Key::F4) {
        setDropped(true);
        return true;
    }
    return navigate(k, 1);
}

void ComboBox::handleMouse(const MouseEvent& m, bool) {
    if (m.action != MouseEvent::Action::Press) return;
    if (dropped_ && dropDownContains(m.row, m.col)) {
        int i = itemAt(dropTop(), m.row);
        dropped_ = false;
        if (i >= 0) select(i, true);
        return;
    }
    setDropped(!dropped_);
}

void ComboBox::draw(CellScreen& s) const {
    Colours c{fore(), back()};
    int row = screenRow(), col = screenCol(), cols = width();
    bool focused = hasFocus() && app().activeWindow() == &window();
    Colours tc = focused ? c.inverse() : c;
    s.fill(row, col, 1, cols, Cell{' ', c.fore, c.back});
    if (cols > 1) s.fill(row, col, 1, cols - 1, Cell{' ', tc.fore, tc.back});
    if (listIndex_ >= 0) s.put(row, col, items_[listIndex_].substr(0, std::max(cols - 1, 0)), tc.fore, tc.back);
    s.put(row, col + cols - 1, std::string(1, glyphs::kArrowDown), c.fore, c.back);
}

void ComboBox::drawDropDown(CellScreen& s) const {
    if (!dropped_) return;
    DropArea a = dropArea(*this, listCount());
    drawItems(s, a.top, screenCol(), a.rows, width(), highlight_);
}

bool ComboBox::dropDownContains(int row, int col) const {
    if (!dropped_) return false;
    DropArea a = dropArea(*this, listCount());
    return row >= a.top && row < a.top + a.rows && col >= screenCol() && col < screenCol() + width();
}

}  // namespace tk
