#pragma once
#include <string>
#include <vector>

#include "control.h"

namespace tk {

// The items and selection shared by list boxes, drop-down lists and file lists. Setting the
// selected index raises click inside the call (also when set by code, also to the same value);
// adding and removing items raises nothing; removing the selected item leaves no selection.
class ListControl : public Control {
public:
    using Control::Control;
    int listCount() const { return static_cast<int>(items_.size()); }
    const std::string& item(int i) const;  // precondition: 0 <= i < listCount()
    int listIndex() const { return listIndex_; }
    void setListIndex(int i);  // -1: none; raises click
    void addItem(std::string text);
    void removeItem(int i);
    void clear();
    int topIndex() const { return topIndex_; }

    bool focusable() const override { return true; }

protected:
    // Moves the selection by the user (arrows, Home, End, PgUp, PgDn, a letter, a click) and
    // keeps it in view; raises click.
    void select(int i);
    void replaceItems(std::vector<std::string> items);  // keeps nothing selected
    void scrollIntoView(int rows);
    void scrollBy(int delta, int rows);
    bool navigate(const KeyEvent& k, int rows);  // the keys every list understands
    void drawItems(CellScreen& screen, int row, int col, int rows, int cols) const;

    std::vector<std::string> items_;
    int listIndex_ = -1;
    int topIndex_ = 0;
};

}  // namespace tk
