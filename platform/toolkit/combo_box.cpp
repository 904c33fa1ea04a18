#include "toolkit/combo_box.h"

#include <algorithm>

#include "toolkit/application.h"
#include "toolkit/draw_helpers.h"
#include "toolkit/drop_down.h"
#include "toolkit/window.h"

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
    if (k.key == Key::Enter) {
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
