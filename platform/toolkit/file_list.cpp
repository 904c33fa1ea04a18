#include "toolkit/file_list.h"

#include "msdos/cp850.h"
#include "msdos/dos_view.h"
#include "msdos/name_order.h"
#include "msdos/wildcard.h"
#include "toolkit/application.h"
#include "toolkit/listed_names.h"

namespace tk {

namespace {

bool samePath(std::string_view a, std::string_view b) { return msdos::upcase(a) == msdos::upcase(b); }

}  // namespace

FileList::FileList(Window& w, std::string name, int index)
    : ListControl(w, Kind::FileList, std::move(name), index) {
    const msdos::DosView& dos = app().dosView();
    std::string here = dos.currentDir(dos.currentDrive());
    auto r = dos.resolve(here);
    path_ = r ? r->dosPath : here;
    markStale();
}

void FileList::setPath(std::string_view dosPath) {
    const msdos::DosView& dos = app().dosView();
    std::string full = dos.fullPath(dosPath);
    if (samePath(full, path_)) return;
    auto r = dos.resolve(full);
    path_ = r && r->exists ? r->dosPath : full;
    markStale();
}

void FileList::setPattern(std::string_view pattern) {
    if (pattern == pattern_) return;
    pattern_ = pattern;
    markStale();
}

void FileList::refresh() { markStale(); }

// The names stand in upper-case order, so those that start with a prefix stand together and the
// first of them is found by halving the list: a name typed in 100,000 files costs no scan.
int FileList::firstStartingWith(std::string_view prefix) const {
    const ListItems& all = items();
    int lo = 0, hi = listCount();
    while (lo < hi) {
        int mid = lo + (hi - lo) / 2;
        std::string_view name = all[mid];
        if (msdos::compareIgnoringCase(name.substr(0, prefix.size()), prefix) < 0) lo = mid + 1;
        else hi = mid;
    }
    return lo < listCount() && msdos::equalIgnoringCase(all[lo].substr(0, prefix.size()), prefix) ? lo : -1;
}

std::string FileList::fileName() const { return listIndex_ >= 0 ? item(listIndex_) : std::string(); }

std::optional<msdos::HostFile> FileList::hostFile(int i) const {
    if (i < 0 || i >= listCount()) return std::nullopt;
    return msdos::HostFile{hostDir_, itemData(i)};
}

// Read-only files are listed like the others, so their attribute need not be read. The list
// keeps the directory's names as they were read, and the indices of those it shows in order: an
// order the directory keeps while it is unchanged, for the next list of the same files.
ListItems FileList::freshItems() const {
    const msdos::Wildcard wildcard(pattern_);
    const auto listed = [&](const msdos::DirEntryView& e) {
        if (e.isDirectory()) return false;
        if ((e.attrs & msdos::kAttrHidden) && !showHidden) return false;
        if ((e.attrs & msdos::kAttrSystem) && !showSystem) return false;
        return wildcard.matches(e.name);
    };
    const std::string key = std::string("files ") + (showHidden ? 'H' : '-') + (showSystem ? 'S' : '-') + pattern_;
    ListItems items;
    app().dosView().read(path_, msdos::ListDetail::NoReadOnly, [&](const msdos::DirListing& entries) {
        hostDir_ = entries.hostDir();
        msdos::DirNames names = entries.names();
        msdos::EntryOrder order = entries.order(key, [&] {
            std::vector<std::uint32_t> picked;
            for (std::uint32_t i = 0; i < entries.size(); ++i)
                if (listed(entries[i])) picked.push_back(i);
            return msdos::nameOrder(names, std::move(picked));
        });
        items = ListItems(std::make_shared<ListedNames>(std::move(names)), std::move(order));
    });
    return items;
}

}  // namespace tk
