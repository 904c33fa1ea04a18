#include "toolkit/dir_list.h"

#include <algorithm>

#include "listed_names.h"
#include "msdos/dos_path.h"
#include "msdos/dos_view.h"
#include "toolkit/application.h"
#include "toolkit/draw_helpers.h"
#include "toolkit/window.h"

namespace tk {

namespace {

// "c: [/]" or "c:": a drive text, standing for that drive's current directory.
bool isDriveText(std::string_view s) {
    return s.size() >= 2 && s[1] == ':' && (s.size() == 2 || s[2] == ' ');
}

// The directory as the host shows it, when it is an existing one that can be listed and entered.
std::optional<msdos::HostPath> canonicalDir(const msdos::DosView& dos, std::string_view dosPath) {
    return dos.enterableDir(isDriveText(dosPath) ? dos.currentDir(dosPath[0]) : dos.fullPath(dosPath));
}

// What the list shows for a directory above the current one: its name, or the root as a whole.
std::string leadName(const std::string& fullPath) {
    std::string name = msdos::lastPart(fullPath);
    return name.empty() ? fullPath : name;
}

// The directory itself or, when another program removed it, its nearest ancestor that is there.
std::optional<msdos::HostPath> nearestDir(const msdos::DosView& dos, std::string_view dosPath) {
    msdos::DosPathParts p = msdos::splitFullPath(dos.fullPath(dosPath));
    for (;; p.parts.pop_back()) {
        if (auto dir = canonicalDir(dos, msdos::joinFullPath(p.drive, p.parts))) return dir;
        if (p.parts.empty()) return std::nullopt;
    }
}

ListItems listed(msdos::Result<msdos::OrderedNames> names) {
    if (!names) return {};
    return ListItems(std::make_shared<ListedNames>(std::move(names->names)), std::move(names->order));
}

}  // namespace

DirList::DirList(Window& w, std::string name, int index)
    : ListControl(w, Kind::DirList, std::move(name), index) {
    const msdos::DosView& dos = app().dosView();
    const std::string here = dos.currentDir(dos.currentDrive());
    if (auto dir = nearestDir(dos, here)) open(*dir);
    else show(here, listed(dos.subdirectories(here, app().settings().nameOrder)));
}

// The walk that found the directory found what to list.
void DirList::open(const msdos::HostPath& dir) {
    show(dir.dosPath, listed(app().dosView().subdirectories(dir, app().settings().nameOrder)));
}

void DirList::show(const std::string& canonical, ListItems subdirectories) {
    path_ = canonical;
    msdos::DosPathParts p = msdos::splitFullPath(path_);
    ancestors_.clear();
    leadNames_.clear();
    std::vector<std::string> parts;
    ancestors_.push_back(msdos::joinFullPath(p.drive, parts));
    leadNames_.push_back(ancestors_.back());
    for (const std::string& part : p.parts) {
        parts.push_back(part);
        ancestors_.push_back(msdos::joinFullPath(p.drive, parts));
        leadNames_.push_back(leadName(ancestors_.back()));
    }
    listIndex_ = -1;
    topIndex_ = 0;
    replaceItems(std::move(subdirectories));
    scrollIntoView(visibleRows());
}

bool DirList::setPath(std::string_view dosPath) {
    std::optional<msdos::HostPath> target = canonicalDir(app().dosView(), dosPath);
    if (!target) {
        leaveIfGone();
        return false;
    }
    if (target->dosPath == path_) return true;
    open(*target);
    raiseChange();
    return true;
}

void DirList::leaveIfGone() {
    const msdos::DosView& dos = app().dosView();
    if (dos.canEnter(path_)) return;
    std::optional<msdos::HostPath> there = nearestDir(dos, path_);
    if (!there) return;
    open(*there);
    raiseChange();
}

void DirList::refresh() { replaceItems(listed(app().dosView().subdirectories(path_, app().settings().nameOrder))); }

std::string DirList::item(int i) const {
    if (i < 0) return i >= -leadRows() ? ancestors_[leadRows() + i] : std::string();
    if (i >= listCount()) return {};
    std::string full = path_.back() == '\\' ? path_ : path_ + "\\";
    return full.append(itemText(i));
}

// The ancestors stand one column further in at each level, the subdirectories one more; only
// the text of the highlighted row, with its indent, is marked.
// A row is its indent and text in the row's colours, then blanks in the list's own.
void DirList::drawRow(CellScreen& s, const RowPlace& at, int row) const {
    const int depth = leadRows();
    std::string_view name;
    int indent = 0;
    if (row < depth) name = leadNames_[row], indent = row;
    else if (row < rowCount()) name = itemText(row - depth), indent = depth;
    const Colours rc = row - depth == listIndex_ ? at.marked : at.plain;
    indent = std::min(indent, std::max(at.cols, 0));
    std::string cut;
    name = fitName(name, at.cols - indent, cut);
    const int shown = static_cast<int>(name.size());
    s.fill(at.row, at.col, 1, indent, Cell{' ', rc.fore, rc.back});
    s.put(at.row, at.col + indent, name, rc.fore, rc.back);
    s.putPadded(at.row, at.col + indent + shown, at.cols - indent - shown, {}, at.plain.fore, at.plain.back);
}

void DirList::draw(CellScreen& s) const {
    const Colours c = textColours(*this);
    const ScrollView v = view();
    RowPlace at{screenRow(), screenCol(), width() - (ScrollBar::shown(v) ? 1 : 0), c,
                effectivelyEnabled() ? highlightColours(c, showsFocus()) : c};
    for (int r = 0; r < height(); ++r, ++at.row) drawRow(s, at, topIndex_ + r);
    drawScrollBar(s, screenRow(), screenCol() + width() - 1, v, c);
}

}  // namespace tk
