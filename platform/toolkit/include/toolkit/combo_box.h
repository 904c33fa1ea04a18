#pragma once
#include "toolkit/list_control.h"

namespace tk {

// A drop-down list without editable text. Closed it shows the selected item; the keys every list
// understands move the selection (raising the selection event each time); Alt+Down, Alt+Up or
// F4 opens it; in the open list arrows, Home and End move, Enter, a click or the key that opened
// it chooses, Esc closes; the wheel and the scroll bar scroll it.
class ComboBox : public ListControl {
public:
    ComboBox(Window& w, std::string name, int index)
        : ComboBox(w, Kind::ComboBox, std::move(name), index) {}
    bool dropped() const { return dropped_; }
    void setDropped(bool on);

    bool usesEnter() const override { return dropped_; }
    bool handleKey(const KeyEvent& k) override;
    void handleMouse(const MouseEvent& m, bool doubleClick) override;
    void draw(CellScreen& screen) const override;
    // The open list is drawn above everything else by the toolkit.
    void drawDropDown(CellScreen& screen) const;
    bool dropDownContains(int row, int col) const;

    void drawOverlay(CellScreen& screen) const override { drawDropDown(screen); }
    bool overlayContains(int row, int col) const override { return dropDownContains(row, col); }
    bool closeOverlay() override;

protected:
    // For lists that are drop-downs of a kind of their own.
    ComboBox(Window& w, Kind kind, std::string name, int index)
        : ListControl(w, kind, std::move(name), index) {}
    int visibleRows() const override;
    // The open list shows its texts as the closed one does, cut at their end.
    bool cutsWideNames() const override { return false; }

private:
    bool droppedKey(const KeyEvent& k);
    int dropTop() const;  // the screen row of the open list's first item
    bool dropped_ = false;
    int highlight_ = -1;  // while open
};

}  // namespace tk
