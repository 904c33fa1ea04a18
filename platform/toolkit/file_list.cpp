#include "file_list.h"

#include <algorithm>
#include <numeric>

#include "msdos/cp850.h"
#include "msdos/dos_view.h"
#include "msdos/wildcard.h"

namespace tk {

namespace {

bool samePath(std::string_view a, std::string_view b) { return msdos::upcase(a) == msdos::upcase(b); }

// The order of names in CP850 upper case; names equal in upper case by their own bytes. Indices
// are sorted, not the names: on a large directory moving strings costs more than comparing them.
std::vector<std::size_t> nameOrder(const std::vector<std::string>& names) {
    std::vector<std::string> keys;
    keys.reserve(names.size());
    for (const std::string& n : names) keys.push_back(msdos::upcase(n));
    std::vector<std::size_t> order(names.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        const int byKey = keys[a].compare(keys[b]);
        return byKey != 0 ? byKey < 0 : names[a] < names[b];
    });
    return order;
}

std::vector<std::string> sortedByName(std::vector<std::string> names) {
    std::vector<std::string> sorted;
    sorted.reserve(names.size());
    for (std::size_t i : nameOrder(names)) sorted.push_back(std::move(names[i]));
    return sorted;
}

}  // namespace

FileList::FileList(Window& w, std::string name, int index)
    : ListControl(w, Kind::FileList, std::move(name), index) {
    msdos::DosView& dos = msdos::dos();
    std::string here = dos.currentDir(dos.currentDrive());
    auto r = dos.resolve(here);
    path_ = r ? r->dosPath : here;
    markStale();
}

void FileList::setPath(std::string_view dosPath) {
    std::string full = msdos::dos().fullPath(dosPath);
    if (samePath(full, path_)) return;
    auto r = msdos::dos().resolve(full);
    path_ = r && r->exists ? r->dosPath : full;
    markStale();
}

void FileList::setPattern(std::string_view pattern) {
    if (pattern == pattern_) return;
    pattern_ = pattern;
    markStale();
}

void FileList::refresh() { markStale(); }

std::string FileList::fileName() const { return listIndex_ >= 0 ? item(listIndex_) : std::string(); }

// Read-only files are listed like the others, so their attribute need not be read. The listing
// goes before the sort, which needs memory of its own on a large directory.
std::vector<std::string> FileList::matchingNames() const {
    std::vector<msdos::DirEntry> entries = msdos::dos().list(path_, nullptr, msdos::ListDetail::NoReadOnly);
    std::vector<std::string> names;
    names.reserve(entries.size());
    for (msdos::DirEntry& e : entries) {
        if (e.isDirectory()) continue;
        if ((e.attrs & msdos::kAttrHidden) && !showHidden) continue;
        if ((e.attrs & msdos::kAttrSystem) && !showSystem) continue;
        if (msdos::wildcardMatch(pattern_, e.name)) names.push_back(std::move(e.name));
    }
    return names;
}

std::vector<std::string> FileList::freshItems() const { return sortedByName(matchingNames()); }

bool FileList::handleKey(const KeyEvent& k) { return navigate(k, visibleRows()); }

void FileList::handleMouse(const MouseEvent& m, bool doubleClick) { listMouse(m, doubleClick, screenRow()); }

void FileList::draw(CellScreen& s) const { drawItems(s, screenRow(), screenCol(), height(), width()); }

}  // namespace tk
