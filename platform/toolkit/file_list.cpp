#include "file_list.h"

#include <algorithm>

#include "msdos/cp850.h"
#include "msdos/dos_view.h"
#include "msdos/wildcard.h"

namespace tk {

namespace {

bool samePath(std::string_view a, std::string_view b) { return msdos::upcase(a) == msdos::upcase(b); }

// Names in CP850 upper-case order; names equal in upper case by their own bytes.
void sortByName(std::vector<std::string>& names) {
    std::vector<std::pair<std::string, std::string>> keyed;
    keyed.reserve(names.size());
    for (std::string& n : names) keyed.emplace_back(msdos::upcase(n), std::move(n));
    std::sort(keyed.begin(), keyed.end());
    for (std::size_t i = 0; i < names.size(); ++i) names[i] = std::move(keyed[i].second);
}

}  // namespace

FileList::FileList(Window& w, std::string name, int index)
    : ListControl(w, Kind::FileList, std::move(name), index) {
    msdos::DosView& dos = msdos::dos();
    std::string here = dos.currentDir(dos.currentDrive());
    auto r = dos.resolve(here);
    path_ = r ? r->dosPath : here;
    reread();
}

void FileList::setPath(std::string_view dosPath) {
    std::string full = msdos::dos().fullPath(dosPath);
    if (samePath(full, path_)) return;
    auto r = msdos::dos().resolve(full);
    path_ = r && r->exists ? r->dosPath : full;
    reread();
}

void FileList::setPattern(std::string_view pattern) {
    if (pattern == pattern_) return;
    pattern_ = pattern;
    reread();
}

void FileList::refresh() { reread(); }

std::string FileList::fileName() const { return listIndex_ >= 0 ? items_[listIndex_] : std::string(); }

// Read-only files are listed like the others, so their attribute need not be read.
void FileList::reread() {
    std::vector<msdos::DirEntry> entries = msdos::dos().list(path_, nullptr, msdos::ListDetail::NoReadOnly);
    std::vector<std::string> names;
    names.reserve(entries.size());
    for (msdos::DirEntry& e : entries) {
        if (e.isDirectory()) continue;
        if ((e.attrs & msdos::kAttrHidden) && !showHidden) continue;
        if ((e.attrs & msdos::kAttrSystem) && !showSystem) continue;
        if (msdos::wildcardMatch(pattern_, e.name)) names.push_back(std::move(e.name));
    }
    sortByName(names);
    replaceItems(std::move(names));
}

bool FileList::handleKey(const KeyEvent& k) { return navigate(k, visibleRows()); }

void FileList::handleMouse(const MouseEvent& m, bool doubleClick) { listMouse(m, doubleClick, screenRow()); }

void FileList::draw(CellScreen& s) const { drawItems(s, screenRow(), screenCol(), height(), width()); }

}  // namespace tk
