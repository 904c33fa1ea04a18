#include "toolkit/dir_list.h"

#include <algorithm>

#include "toolkit/application.h"
#include "toolkit/draw_helpers.h"
#include "toolkit/letter_case.h"
#include "msdos/dos_path.h"
#include "msdos/dos_view.h"
#include "toolkit/window.h"

namespace tk {

namespace {

// "c: [/]" or "c:": a drive text, standing for that drive's current directory.
bool isDriveText(std::string_view s) {
    return s.size() >= 2 && s[1] == ':' && (s.size() == 2 || s[2] == ' ');
}

// The path as the host shows it, when it is an existing directory that can be listed and entered.
std::optional<std::string> canonicalDir(std::string_view dosPath) {
    msdos::DosView& dos = msdos::dos();
    std::string full = isDriveText(dosPath) ? dos.currentDir(dosPath[0]) : dos.fullPath(dosPath);
    if (!dos.canEnter(full)) return std::nullopt;
    auto r = dos.resolve(full);
    return r ? std::optional<std::string>(r->dosPath) : std::nullopt;
}

std::string lastPart(const std::string& fullPath) {
    auto parts = msdos::splitFullPath(fullPath).parts;
    return parts.empty() ? fullPath : parts.back();
}

// The directory itself or, when another program removed it, its nearest ancestor that is there.
std::optional<std::string> nearestDir(std::string_view dosPath) {
    msdos::DosPathParts p = msdos::splitFullPath(msdos::dos().fullPath(dosPath));
    for (;; p.parts.pop_back()) {
        if (auto dir = canonicalDir(msdos::joinFullPath(p.drive, p.parts))) return dir;
        if (p.parts.empty()) return std::nullopt;
    }
}

}  // namespace

DirList::DirList(Window& w, std::string name, int index)
    : Control(w, Kind::DirList, std::move(name), index) {
    msdos::DosView& dos = msdos::dos();
    std::string here = dos.currentDir(dos.currentDrive());
    open(nearestDir(here).value_or(here));
}

void DirList::open(const std::string& canonical) {
    path_ = canonical;
    msdos::DosPathParts p = msdos::splitFullPath(path_);
    ancestors_.clear();
    std::vector<std::string> parts;
    ancestors_.push_back(msdos::joinFullPath(p.drive, parts));
    for (const std::string& part : p.parts) {
        parts.push_back(part);
        ancestors_.push_back(msdos::joinFullPath(p.drive, parts));
    }
    subdirs_ = msdos::dos().subdirectories(path_);
    listIndex_ = -1;
    topRow_ = 0;
    followHighlight_ = true;
}

// The first row in view: where the list was scrolled to, moved so that the highlight shows
// unless the wheel has scrolled it away since.
int DirList::firstRow() const {
    int visible = std::max(height(), 1);
    int top = std::clamp(topRow_, 0, std::max(0, rows() - visible));
    if (!followHighlight_) return top;
    int row = listIndex_ + depth();
    return std::clamp(top, std::max(0, row - visible + 1), std::max(row, 0));
}

bool DirList::setPath(std::string_view dosPath) {
    std::optional<std::string> target = canonicalDir(dosPath);
    if (!target) {
        leaveIfGone();
        return false;
    }
    if (*target == path_) return true;
    open(*target);
    raiseChange();
    return true;
}

void DirList::leaveIfGone() {
    if (msdos::dos().canEnter(path_)) return;
    std::optional<std::string> there = nearestDir(path_);
    if (!there) return;
    open(*there);
    raiseChange();
}

void DirList::refresh() {
    subdirs_ = msdos::dos().subdirectories(path_);
    listIndex_ = std::min(listIndex_, listCount() - 1);
    topRow_ = std::clamp(topRow_, 0, std::max(0, rows() - height()));
}

void DirList::setListIndex(int i) {
    if (i < -depth() || i >= listCount()) return;
    moveHighlight(i + depth());
}

std::string DirList::item(int i) const {
    if (i < 0) return i >= -depth() ? ancestors_[depth() + i] : std::string();
    if (i >= listCount()) return {};
    std::string full = path_.back() == '\\' ? path_ : path_ + "\\";
    return full.append(subdirs_[i]);
}

void DirList::moveHighlight(int row) {
    row = std::clamp(row, 0, rows() - 1);
    listIndex_ = row - depth();
    followHighlight_ = true;
    topRow_ = firstRow();
}

bool DirList::handleKey(const KeyEvent& k) {
    int row = listIndex_ + depth(), page = std::max(height() - 1, 1);
    switch (k.key) {
        case Key::Up: moveHighlight(row - 1); return true;
        case Key::Down: moveHighlight(row + 1); return true;
        case Key::Home: moveHighlight(0); return true;
        case Key::End: moveHighlight(rows() - 1); return true;
        case Key::PageUp: moveHighlight(row - page); return true;
        case Key::PageDown: moveHighlight(row + page); return true;
        case Key::Char: {
            if (k.alt || k.ch <= ' ') return false;
            std::uint8_t want = upperLetter(k.ch);
            for (int step = 1; step <= listCount(); ++step) {
                int i = (std::max(listIndex_, -1) + step) % listCount();
                if (!subdirs_[i].empty() && upperLetter(static_cast<std::uint8_t>(subdirs_[i][0])) == want) {
                    setListIndex(i);
                    break;
                }
            }
            return true;
        }
        default: return false;
    }
}

void DirList::handleMouse(const MouseEvent& m, bool doubleClick) {
    using A = MouseEvent::Action;
    if (m.action == A::WheelUp || m.action == A::WheelDown) {
        topRow_ = firstRow();
        followHighlight_ = false;
        topRow_ = std::clamp(topRow_ + (m.action == A::WheelUp ? -3 : 3), 0,
                             std::max(0, rows() - height()));
        return;
    }
    if (m.action != A::Press) return;
    int row = firstRow() + m.row - screenRow();
    if (row < 0 || row >= rows()) return;
    moveHighlight(row);
    if (doubleClick) setPath(item(listIndex_));
}

// The ancestors stand one column further in at each level, the subdirectories one more.
void DirList::drawRow(CellScreen& s, int screenRowAt, int row, bool focused) const {
    Colours c = textColours(*this);
    int cols = width() - (rows() > height() ? 1 : 0);
    bool marked = row - depth() == listIndex_ && effectivelyEnabled();
    Colours rc = marked ? highlightColours(c, focused) : c;
    std::string text;
    if (row < depth()) text = std::string(row, ' ') + (row == 0 ? ancestors_[0] : lastPart(ancestors_[row]));
    else if (row < rows()) text = std::string(depth(), ' ').append(subdirs_[row - depth()]);
    s.fill(screenRowAt, screenCol(), 1, cols, Cell{' ', c.fore, c.back});
    if (!text.empty()) s.put(screenRowAt, screenCol(), text.substr(0, std::max(cols, 0)), rc.fore, rc.back);
}

void DirList::draw(CellScreen& s) const {
    bool focused = hasFocus() && app().activeWindow() == &window();
    int first = firstRow();
    for (int r = 0; r < height(); ++r) drawRow(s, screenRow() + r, first + r, focused);
    drawScrollBar(s, screenRow(), screenCol() + width() - 1, ScrollView{first, rows(), height()}, textColours(*this));
}

}  // namespace tk
