#include "toolkit/file_list.h"

#include "listed_names.h"
#include "msdos/cp850.h"
#include "msdos/dos_view.h"
#include "msdos/name_order.h"
#include "msdos/natural_order.h"
#include "msdos/wildcard.h"
#include "toolkit/application.h"

namespace tk {

namespace {

bool samePath(std::string_view a, std::string_view b) { return msdos::upcase(a) == msdos::upcase(b); }

}  // namespace

FileList::FileList(Window& w, std::string name, int index)
    : ListControl(w, Kind::FileList, std::move(name), index) {
    const msdos::DosView& dos = app().dosView();
    path_ = dos.currentDir(dos.currentDrive());
    pending_ = Pending::Walked;
    markStale();
}

void FileList::settle(const msdos::Result<msdos::HostPath>& walked) const {
    const bool shown = walked && (walked->exists || pending_ == Pending::Walked);
    if (shown) path_ = walked->dosPath;
    pending_ = Pending::None;
}

const std::string& FileList::path() const {
    if (pending_ != Pending::None) settle(app().dosView().resolve(path_));
    return path_;
}

void FileList::setPath(std::string_view dosPath) {
    std::string full = app().dosView().fullPath(dosPath);
    if (samePath(full, path())) return;
    path_ = std::move(full);
    pending_ = Pending::Existing;
    markStale();
}

void FileList::setPattern(std::string_view pattern) {
    if (pattern == pattern_) return;
    pattern_ = pattern;
    markStale();
}

void FileList::refresh() { markStale(); }

// The names stand in upper-case order, so those that start with a prefix stand together and the
// first of them is found by halving the list: a name typed in 100,000 files costs no scan. In
// natural order they need not ("TRACK 1", "TRACK 2", "TRACK 10" for "TRACK 1"): the list is gone
// through from the top.
int FileList::firstStartingWith(std::string_view prefix) const {
    if (natural()) return ListControl::firstStartingWith(prefix);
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

bool FileList::natural() const { return app().settings().nameOrder == msdos::NameOrder::Natural; }

std::string FileList::fileName() const { return listIndex_ >= 0 ? item(listIndex_) : std::string(); }

bool FileList::directoryReplaced() const {
    listCount();  // the items as they are to be shown, read when stale
    const std::optional<msdos::DirIdentity> now = msdos::dirIdentity(hostDir_);
    return now && hostDirId_ && *now != *hostDirId_;
}

std::optional<msdos::HostFile> FileList::hostFile(int i) const {
    if (i < 0 || i >= listCount()) return std::nullopt;
    return msdos::HostFile{hostDir_, itemData(i)};
}

msdos::EntryOrder filesShown(const msdos::DirListing& entries, std::string_view pattern, bool showHidden,
                             bool showSystem, msdos::NameOrder order) {
    const msdos::Wildcard wildcard(pattern);
    const auto listed = [&](const msdos::DirEntryView& e) {
        if (e.isDirectory()) return false;
        if ((e.attrs & msdos::kAttrHidden) && !showHidden) return false;
        if ((e.attrs & msdos::kAttrSystem) && !showSystem) return false;
        return wildcard.matches(e.name);
    };
    const std::string key = std::string("files ") + (showHidden ? 'H' : '-') + (showSystem ? 'S' : '-') +
                            (order == msdos::NameOrder::Natural ? 'N' : '-') + std::string(pattern);
    return entries.order(key, [&] {
        const msdos::DirNames names = entries.names();
        std::vector<std::uint32_t> picked;
        for (std::uint32_t i = 0; i < entries.size(); ++i)
            if (listed(entries[i])) picked.push_back(i);
        std::vector<std::uint32_t> sorted = msdos::nameOrder(names, std::move(picked));
        if (order == msdos::NameOrder::Natural) msdos::makeNatural(names, sorted);
        return sorted;
    });
}

// Read-only files are listed like the others, so their attribute need not be read. The list
// keeps the directory's names as they were read, and the indices of those it shows in order: an
// order the directory keeps while it is unchanged, for the next list of the same files.
ListItems FileList::freshItems() const {
    ListItems items;
    const auto use = [&](const msdos::DirListing& entries) {
        hostDir_ = entries.hostDir();
        hostDirId_ = msdos::dirIdentity(hostDir_);
        msdos::EntryOrder order = filesShown(entries, pattern_, showHidden, showSystem, app().settings().nameOrder);
        items = ListItems(std::make_shared<ListedNames>(entries.names()), std::move(order));
    };
    readDirectory(use);
    return items;
}

// One walk gives a pending path's shown form and the directory to read.
void FileList::readDirectory(const std::function<void(const msdos::DirListing&)>& use) const {
    const msdos::DosView& dos = app().dosView();
    if (pending_ == Pending::None) {
        dos.read(path_, msdos::ListDetail::NoReadOnly, use);
        return;
    }
    const auto walked = dos.resolve(path_);
    settle(walked);
    if (walked) dos.read(*walked, msdos::ListDetail::NoReadOnly, use);
}

}  // namespace tk
