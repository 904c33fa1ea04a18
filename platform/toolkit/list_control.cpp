#include "toolkit/list_control.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "letter_case.h"
#include "msdos/clock.h"
#include "toolkit/application.h"
#include "toolkit/draw_helpers.h"

namespace tk {

std::string ListControl::item(int i) const {
    if (i < 0 || i >= listCount()) throw std::out_of_range("list item " + std::to_string(i));
    return std::string(itemText(i));
}

const ListItems& ListControl::items() const {
    if (stale_) {
        items_ = freshItems();
        stale_ = false;
    }
    return items_;
}

void ListControl::setListIndex(int i) {
    if (i < std::min(-1, lowestIndex()) || i >= listCount()) return;
    bool moved = i != listIndex_;
    listIndex_ = i;
    scrollIntoView(visibleRows());
    selectionMade(moved);
}

void ListControl::addItem(std::string text, std::string data) {
    items();
    items_.append(std::move(text), std::move(data));
}

void ListControl::addItems(std::vector<ListItems::Owned> items) {
    this->items();
    items_.append(std::move(items));
}

std::vector<ListItems::Owned> ListControl::takeItems() {
    items();
    std::vector<ListItems::Owned> taken = items_.take();
    clear();
    return taken;
}

std::string ListControl::itemData(int i) const {
    if (i < 0 || i >= listCount()) throw std::out_of_range("list item " + std::to_string(i));
    return std::string(items().data(static_cast<std::size_t>(i)));
}

void ListControl::removeItem(int i) {
    if (i < 0 || i >= listCount()) return;
    items_.erase(static_cast<std::size_t>(i));
    if (i == listIndex_) listIndex_ = -1;
    else if (i < listIndex_) --listIndex_;
    topIndex_ = std::clamp(topIndex_, 0, std::max(0, rowCount() - visibleRows()));
}

void ListControl::setItem(int i, std::string text, std::string data) {
    if (i < 0 || i >= listCount()) return;
    items_.replace(static_cast<std::size_t>(i), std::move(text), std::move(data));
}

void ListControl::swapItems(int i, int j) {
    if (i < 0 || j < 0 || i >= listCount() || j >= listCount()) return;
    items_.swap(static_cast<std::size_t>(i), static_cast<std::size_t>(j));
}

void ListControl::clear() {
    items_ = {};
    stale_ = false;
    listIndex_ = -1;
    topIndex_ = 0;
}

void ListControl::select(int i, bool always) {
    if (rowCount() == 0) return;
    i = std::clamp(i, lowestIndex(), listCount() - 1);
    if (i == listIndex_ && !always) return;
    bool moved = i != listIndex_;
    listIndex_ = i;
    scrollIntoView(visibleRows());
    selectionMade(moved);
}

// The old items go at once: a large list is not kept alongside the one that replaces it.
void ListControl::markStale() {
    items_ = {};
    stale_ = true;
    listIndex_ = -1;
    topIndex_ = 0;
}

void ListControl::replaceItems(ListItems items) {
    items_ = std::move(items);
    stale_ = false;
    listIndex_ = std::min(listIndex_, listCount() - 1);
    topIndex_ = std::clamp(topIndex_, 0, std::max(0, rowCount() - visibleRows()));
}

void ListControl::showItem(int i, int rows) {
    int row = i + leadRows();
    if (row < 0 || rows < 1) return;
    if (row < topIndex_) topIndex_ = row;
    if (row >= topIndex_ + rows) topIndex_ = row - rows + 1;
}

void ListControl::scrollBy(int delta, int rows) {
    topIndex_ = std::clamp(topIndex_ + delta, 0, std::max(0, rowCount() - rows));
}

// Only the items take part, from the one after the selection on, round to the start.
int ListControl::nextStartingWith(std::uint8_t letter) const {
    std::uint8_t want = upperLetter(letter);
    int n = listCount();
    for (int step = 1; step <= n; ++step) {
        int i = (std::max(listIndex_, -1) + step) % n;
        if (!items_[i].empty() && upperLetter(static_cast<std::uint8_t>(items_[i][0])) == want)
            return i;
    }
    return -1;
}

// Up with nothing selected selects the first item; select keeps to the rows there are.
bool ListControl::navigate(const KeyEvent& k, int rows) {
    int at = listIndex_, page = std::max(rows - 1, 1);
    switch (k.key) {
        case Key::Up: select(at < lowestIndex() ? lowestIndex() : at - 1); return true;
        case Key::Down: select(at + 1); return true;
        case Key::Home: select(lowestIndex()); return true;
        case Key::End: select(listCount() - 1); return true;
        case Key::PageUp: select(std::max(at, lowestIndex()) - page); return true;
        case Key::PageDown: select(std::max(at, lowestIndex()) + page); return true;
        case Key::Char: return !k.alt && findTyped(k.ch);
        case Key::Backspace: return findTyped(std::nullopt);
        default: return false;
    }
}

// A character (or Backspace, nullopt) typed to find an item: the selection goes to the first
// item from the top that starts with the prefix typed so far, or, for one character pressed
// again, to the next one that starts with it. The toolkit's clock times the pauses.
bool ListControl::findTyped(std::optional<std::uint8_t> ch) {
    std::chrono::milliseconds now = app().clock().now();
    if (!ch) {
        std::optional<std::string_view> left = typeAhead_.backspace(now);
        if (!left) return false;
        if (int i = firstStartingWith(*left); i >= 0 && !left->empty()) select(i);
        return true;
    }
    std::optional<TypeAhead::Find> find = typeAhead_.type(*ch, now);
    if (!find) return false;
    int i = find->next ? nextStartingWith(static_cast<std::uint8_t>(find->prefix[0]))
                       : firstStartingWith(find->prefix);
    if (i >= 0) select(i);
    return true;
}

int ListControl::firstStartingWith(std::string_view prefix) const {
    const ListItems& all = items();
    for (int i = 0; i < listCount(); ++i)
        if (startsWithIgnoringCase(all[i], prefix)) return i;
    return -1;
}

int ListControl::rowAt(int top, int screenRowAt) const {
    int row = topIndex_ + screenRowAt - top;
    bool inView = screenRowAt >= top && screenRowAt < top + visibleRows();
    return inView && row < rowCount() ? row : -1;
}

void ListControl::listMouse(const MouseEvent& m, bool doubleClick, int top) {
    using A = MouseEvent::Action;
    if (m.action == A::WheelUp || m.action == A::WheelDown) {
        scrollBy(m.action == A::WheelUp ? -3 : 3, visibleRows());
        return;
    }
    if (bar_.holding()) return scrollBarMouse(m);
    if (m.action != A::Press) return;
    bool afterBar = std::exchange(lastOnBar_, onScrollBar(m, top));
    if (lastOnBar_) {
        barTop_ = top;
        topIndex_ = bar_.press(view(), m.row - top);
        return;
    }
    int row = rowAt(top, m.row);
    if (row < 0) return;
    int i = row - leadRows();
    select(i, true);
    if (doubleClick && !afterBar && listIndex_ == i) doubleClicked();
}

bool ListControl::onScrollBar(const MouseEvent& m, int top) const {
    return ScrollBar::shown(view()) && m.col == screenCol() + width() - 1 && m.row >= top &&
           m.row < top + visibleRows();
}

// The release ends the hold where the pointer is: a terminal that reports no drags still takes
// the thumb there.
void ListControl::scrollBarMouse(const MouseEvent& m) {
    using A = MouseEvent::Action;
    if (m.action != A::Drag && m.action != A::Release) return;
    topIndex_ = bar_.drag(view(), m.row - barTop_);
    if (m.action == A::Release) bar_.release();
}

// Only the rows in view are drawn, so long lists cost nothing extra. The texts of a screenful were
// once asked for from memory all at once before any was drawn; that measured no gain (a burst of
// keys in a list of 100,000 files, bench_startup_bench KeyBurst, Release: 0.27 ms without, 0.26
// to 0.31 ms with), so each row is drawn as it is looked up.
void ListControl::drawItems(CellScreen& s, int row, int col, int rows, int cols,
                            int marked) const {
    // A disabled list shows its items grey and no selection.
    Colours c = textColours(*this);
    const int count = listCount();
    const ScrollView v{topIndex_, count, rows};
    int textCols = ScrollBar::shown(v) ? cols - 1 : cols;
    Colours markedColours = effectivelyEnabled() ? highlightColours(c, showsFocus()) : c;
    std::string cut;
    for (int k = 0; k < rows; ++k) {
        const int i = topIndex_ + k;
        Colours rc = i == marked ? markedColours : c;
        std::string_view text = i < count ? items_[i] : std::string_view();
        if (cutsWideNames()) text = fitName(text, textCols, cut);
        s.putPadded(row + k, col, textCols, text, rc.fore, rc.back);
    }
    drawScrollBar(s, row, col + cols - 1, v, c);
}

}  // namespace tk
