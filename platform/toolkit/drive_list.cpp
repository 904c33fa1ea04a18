#include "toolkit/drive_list.h"

#include <algorithm>

#include "toolkit/application.h"
#include "toolkit/draw_helpers.h"
#include "toolkit/drop_down.h"
#include "toolkit/letter_case.h"
#include "msdos/cp850.h"
#include "msdos/dos_view.h"
#include "toolkit/window.h"

namespace tk {

DriveList::DriveList(Window& w, std::string name, int index)
    : Control(w, Kind::DriveList, std::move(name), index), letters_(msdos::dos().drives().letters()) {
    auto at = std::find(letters_.begin(), letters_.end(), msdos::dos().currentDrive());
    current_ = at == letters_.end() ? 0 : static_cast<int>(at - letters_.begin());
    text_ = letters_.empty() ? std::string() : driveText(letters_[current_]);
}

std::string DriveList::driveText(char letter) {
    char upper = static_cast<char>(upperLetter(static_cast<std::uint8_t>(letter)));
    const std::string& root = msdos::dos().drives().hostRoot(upper);
    std::string shown = msdos::utf8ToCp850(root).value_or(root);
    char lower = static_cast<char>(upper - 'A' + 'a');
    return std::string(1, lower) + ": [" + shown + "]";
}

const std::string& DriveList::drive() const { return text_; }

void DriveList::setDrive(std::string_view text) {
    if (text.empty()) return;
    char letter = static_cast<char>(upperLetter(static_cast<std::uint8_t>(text[0])));
    auto at = std::find(letters_.begin(), letters_.end(), letter);
    if (at == letters_.end()) return;
    choose(static_cast<int>(at - letters_.begin()));
}

void DriveList::choose(int i) {
    if (i < 0 || i >= static_cast<int>(letters_.size()) || i == current_) return;
    current_ = i;
    text_ = driveText(letters_[i]);
    raiseChange();
}

bool DriveList::closeOverlay() {
    bool was = dropped_;
    dropped_ = false;
    return was;
}

bool DriveList::droppedKey(const KeyEvent& k) {
    if (k.key == Key::Enter) {
        dropped_ = false;
        choose(highlight_);
        return true;
    }
    if (!moveDropHighlight(k, highlight_, static_cast<int>(letters_.size()))) return false;
    keepHighlightInView();
    return true;
}

void DriveList::open(bool on) {
    dropped_ = on;
    highlight_ = current_;
    top_ = 0;
    keepHighlightInView();
}

void DriveList::keepHighlightInView() {
    int rows = dropArea(*this, static_cast<int>(letters_.size())).rows;
    top_ = std::clamp(top_, std::max(0, highlight_ - rows + 1), std::max(highlight_, 0));
}

// Closed, the arrows and a letter change the drive at once, each step raising change.
bool DriveList::handleKey(const KeyEvent& k) {
    if (dropped_) return droppedKey(k);
    if ((k.key == Key::Down && k.alt) || k.key == Key::F4) {
        open(true);
        return true;
    }
    switch (k.key) {
        case Key::Up: choose(current_ - 1); return true;
        case Key::Down: choose(current_ + 1); return true;
        case Key::Char:
            if (k.alt || k.ch <= ' ') return false;
            setDrive(std::string(1, static_cast<char>(k.ch)));
            return true;
        default: return false;
    }
}

void DriveList::handleMouse(const MouseEvent& m, bool) {
    if (m.action != MouseEvent::Action::Press) return;
    if (dropped_ && dropDownContains(m.row, m.col)) {
        DropArea a = dropArea(*this, static_cast<int>(letters_.size()));
        dropped_ = false;
        choose(top_ + m.row - a.top);
        return;
    }
    open(!dropped_);
}

void DriveList::draw(CellScreen& s) const { drawClosedDropDown(s, *this, text_); }

void DriveList::drawDropDown(CellScreen& s) const {
    if (!dropped_) return;
    Colours c{fore(), back()};
    DropArea a = dropArea(*this, static_cast<int>(letters_.size()));
    for (int r = 0; r < a.rows; ++r) {
        int i = top_ + r;
        Colours rc = i == highlight_ ? c.inverse() : c;
        s.fill(a.top + r, screenCol(), 1, width(), Cell{' ', rc.fore, rc.back});
        if (i < static_cast<int>(letters_.size()))
            s.put(a.top + r, screenCol(), driveText(letters_[i]).substr(0, width()), rc.fore, rc.back);
    }
}

bool DriveList::dropDownContains(int row, int col) const {
    return dropped_ && dropArea(*this, static_cast<int>(letters_.size())).contains(*this, row, col);
}

}  // namespace tk
