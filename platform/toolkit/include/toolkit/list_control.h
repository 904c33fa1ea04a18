#pragma once
#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "toolkit/control.h"
#include "toolkit/list_items.h"
#include "toolkit/scroll_bar.h"
#include "toolkit/type_ahead.h"

namespace tk {

// The items and selection shared by every list: list boxes, drop-down lists, the drive, directory
// and file lists. Setting the selected index raises the list's selection event inside the call
// (click, also when set by code, also to the same value); adding and removing items raises
// nothing; removing the selected item leaves no selection.
//
// A list may have lead rows above its items (the directory list's open directory and its
// ancestors): they are selected by the indices -1, the nearest, down to -leadRows(). Without them
// -1 is no selection. Rows count through both: row 0 is the first lead row, or the first item.
class ListControl : public Control {
public:
    using Control::Control;
    int listCount() const { return static_cast<int>(items().size()); }
    // A copy of item i; precondition: 0 <= i < listCount() (a list that says otherwise, says so).
    virtual std::string item(int i) const;
    int listIndex() const { return listIndex_; }
    // -1: none, or the nearest lead row; raises the selection event. An index outside is ignored.
    void setListIndex(int i);
    void addItem(std::string text, std::string data = {});
    // Many at once, at the end: for a long list handed on whole (a queue kept across a run).
    void addItems(std::vector<ListItems::Owned> items);
    // Every item's text and data moved out, the list left empty as by clear().
    std::vector<ListItems::Owned> takeItems();
    std::string itemData(int i) const;  // the hidden text kept with item i; precondition as item()
    void removeItem(int i);
    // Item i (and its data) made anew, and two items changing places; the selection stays at
    // its index. Indices outside the list are ignored. Neither raises an event.
    void setItem(int i, std::string text, std::string data = {});
    void swapItems(int i, int j);
    void clear();
    int topIndex() const { return topIndex_; }  // the first row in view
    // The view from the first row, scrolled as far as the selection needs: the toolkit sets it
    // once a new list has its size.
    void startView() {
        topIndex_ = 0;
        scrollIntoView(visibleRows());
    }

    bool focusable() const override { return true; }
    // A press on the scroll bar holds the mouse until the button goes up.
    bool holdsMouse() const override { return bar_.holding(); }
    bool holdRepeats() const override { return bar_.repeats(view()); }
    void mouseHeld() override { topIndex_ = bar_.repeat(view()); }
    void releaseMouse() override { bar_.release(); }
    // Taller, the view shows as many rows as there are; shorter, the selection stays in view.
    // Items not read yet are not read for it: they start their view afresh.
    void resized() override {
        if (stale_) return;
        topIndex_ = std::clamp(topIndex_, 0, std::max(0, rowCount() - visibleRows()));
        scrollIntoView(visibleRows());
    }
    // The plain list: the keys every list understands, click, double-click and wheel, its rows.
    bool handleKey(const KeyEvent& k) override { return navigate(k, visibleRows()); }
    void handleMouse(const MouseEvent& m, bool doubleClick) override {
        listMouse(m, doubleClick, screenRow());
    }
    void draw(CellScreen& screen) const override {
        drawItems(screen, screenRow(), screenCol(), height(), width());
    }

protected:
    virtual int leadRows() const { return 0; }
    int rowCount() const { return leadRows() + listCount(); }
    // What a selection by the user or by code raises: click, even when it stayed where it was.
    virtual void selectionMade(bool /*moved*/) { raiseClick(); }
    // The second click of a pair on the selected item.
    virtual void doubleClicked() { raiseDblClick(); }

    // Moves the selection by the user (arrows, Home, End, PgUp, PgDn, a letter, a click) and
    // keeps it in view; the selection event follows when it moved, or always when asked.
    void select(int i, bool always = false);
    // Items that come from elsewhere are read when first needed: after markStale() nothing is
    // selected, and the next query, key, click or draw takes them from freshItems() first.
    void markStale();
    virtual ListItems freshItems() const { return {}; }
    // New items at once; the selection stays where it still is an item or lead row, else moves to
    // the last one; the view stays in range. Nothing is raised.
    void replaceItems(ListItems items);
    const ListItems& items() const;
    std::string_view itemText(int i) const { return items()[i]; }  // precondition as item()
    void scrollIntoView(int rows) { showItem(listIndex_, rows); }
    void showItem(int i, int rows);  // scrolls so that item i is in view
    void scrollBy(int delta, int rows);
    bool navigate(const KeyEvent& k, int rows);  // the keys every list understands
    void drawItems(CellScreen& screen, int row, int col, int rows, int cols) const {
        drawItems(screen, row, col, rows, cols, listIndex_);
    }
    void drawItems(CellScreen& screen, int row, int col, int rows, int cols, int marked) const;
    // The first item from the top that starts with prefix ignoring case, or -1.
    virtual int firstStartingWith(std::string_view prefix) const;
    // Whether a name wider than the list is shown cut in the middle (else cut at its end).
    virtual bool cutsWideNames() const { return true; }
    // How many rows the list shows at once.
    virtual int visibleRows() const { return height(); }
    // The row under a screen row of a list drawn from screen row top, or -1.
    int rowAt(int top, int screenRow) const;
    // The list's own mouse behaviour: a click selects, the second of a pair double-clicks, the
    // wheel scrolls; the scroll bar in the last column scrolls and never selects.
    void listMouse(const MouseEvent& m, bool doubleClick, int top);
    // Whether a press lands on the scroll bar of the list drawn from screen row top.
    bool onScrollBar(const MouseEvent& m, int top) const;
    ScrollView view() const { return {topIndex_, rowCount(), visibleRows()}; }

    int listIndex_ = -1;
    int topIndex_ = 0;

private:
    int lowestIndex() const { return -leadRows(); }
    int nextStartingWith(std::uint8_t letter) const;
    bool findTyped(std::optional<std::uint8_t> ch);
    void scrollBarMouse(const MouseEvent& m);
    mutable ListItems items_;
    mutable bool stale_ = false;
    TypeAhead typeAhead_;
    ScrollBar bar_;
    int barTop_ = 0;             // the screen row of the bar held
    bool lastOnBar_ = false;     // the last press was on the bar: the next is no double-click
};

}  // namespace tk
