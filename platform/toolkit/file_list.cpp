#include "toolkit/file_list.h"

#include <algorithm>
#include <array>
#include <numeric>

#include "msdos/cp850.h"
#include "msdos/dos_view.h"
#include "msdos/wildcard.h"

namespace tk {

namespace {

bool samePath(std::string_view a, std::string_view b) { return msdos::upcase(a) == msdos::upcase(b); }

std::uint8_t upper(char c) { return msdos::upcase(static_cast<std::uint8_t>(c)); }

// The directory's names, lent to the list: shared with the DOS view's cache, never copied. An
// item's data is its host name.
class ListedNames : public LentTexts {
public:
    explicit ListedNames(msdos::DirNames names) : names_(std::move(names)) {}
    std::string_view text(std::uint32_t i) const override { return names_[i]; }
    std::string_view data(std::uint32_t i) const override { return names_.hostName(i); }

private:
    msdos::DirNames names_;
};

// The names of the entries a list picks from its directory, by their place in the pick.
struct Picked {
    const msdos::DirNames& names;
    const std::vector<std::uint32_t>& entries;
    std::size_t size() const { return entries.size(); }
    std::string_view operator[](std::size_t k) const { return names[entries[k]]; }
};

// How many leading characters all names share in upper case.
std::size_t sharedPrefix(const Picked& names) {
    if (names.size() == 0) return 0;
    const std::string_view first = names[0];
    std::size_t shared = first.size();
    for (std::size_t k = 0; k < names.size(); ++k) {
        const std::string_view n = names[k];
        shared = std::min(shared, n.size());
        for (std::size_t i = 0; i < shared; ++i)
            if (upper(n[i]) != upper(first[i])) shared = i;
    }
    return shared;
}

// Eight characters in upper case from `at`, the first the most significant, zeros past the end
// (a name never holds a NUL): keys compare as the texts they stand for.
std::uint64_t keyAt(std::string_view name, std::size_t at) {
    std::uint64_t key = 0;
    for (std::size_t i = at; i < at + 8; ++i)
        key = key << 8 | (i < name.size() ? upper(name[i]) : 0);
    return key;
}

// The indices of keys in key order: a stable counting pass for each byte, the least significant
// first, taking the key bytes' counts from one sweep; a byte that all keys share needs no pass.
std::vector<std::uint32_t> orderOfKeys(const std::vector<std::uint64_t>& keys) {
    std::array<std::array<std::uint32_t, 257>, 8> at{};
    for (std::uint64_t k : keys)
        for (int b = 0; b < 8; ++b) ++at[b][(k >> (8 * b) & 0xFF) + 1];
    std::vector<std::uint32_t> order(keys.size()), moved(keys.size());
    std::iota(order.begin(), order.end(), std::uint32_t{0});
    for (int b = 0; b < 8; ++b) {
        if (std::find(at[b].begin() + 1, at[b].end(), keys.size()) != at[b].end()) continue;
        std::partial_sum(at[b].begin(), at[b].end(), at[b].begin());
        for (std::uint32_t i : order) moved[at[b][keys[i] >> (8 * b) & 0xFF]++] = i;
        order.swap(moved);
    }
    return order;
}

// The picked entries in the order of their names in CP850 upper case, names equal in upper case
// by their own bytes. A key of the eight characters after the start all names share orders most
// of them; names with equal keys are compared on the rest.
std::vector<std::uint32_t> nameOrder(const Picked& names) {
    const std::size_t from = sharedPrefix(names);
    std::vector<std::uint64_t> keys;
    keys.reserve(names.size());
    for (std::size_t k = 0; k < names.size(); ++k) keys.push_back(keyAt(names[k], from));
    std::vector<std::uint32_t> order = orderOfKeys(keys);
    const auto rest = [&](std::uint32_t k) { return names[k].substr(std::min(names[k].size(), from + 8)); };
    const auto before = [&](std::uint32_t a, std::uint32_t b) {
        const int byRest = msdos::compareIgnoringCase(rest(a), rest(b));
        return byRest != 0 ? byRest < 0 : names[a] < names[b];
    };
    for (auto run = order.begin(); run != order.end();) {
        auto end = std::find_if(run, order.end(), [&](std::uint32_t k) { return keys[k] != keys[*run]; });
        std::sort(run, end, before);
        run = end;
    }
    for (std::uint32_t& k : order) k = names.entries[k];
    return order;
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

std::optional<msdos::HostFile> FileList::hostFile(int i) const {
    if (i < 0 || i >= listCount()) return std::nullopt;
    return msdos::HostFile{hostDir_, itemData(i)};
}

// Read-only files are listed like the others, so their attribute need not be read. The list
// keeps the directory's names as they were read, and the indices of those it shows in order.
ListItems FileList::freshItems() const {
    const msdos::Wildcard wildcard(pattern_);
    const auto listed = [&](const msdos::DirEntryView& e) {
        if (e.isDirectory()) return false;
        if ((e.attrs & msdos::kAttrHidden) && !showHidden) return false;
        if ((e.attrs & msdos::kAttrSystem) && !showSystem) return false;
        return wildcard.matches(e.name);
    };
    ListItems items;
    msdos::dos().read(path_, msdos::ListDetail::NoReadOnly, [&](const msdos::DirListing& entries) {
        std::vector<std::uint32_t> picked;
        for (std::uint32_t i = 0; i < entries.size(); ++i)
            if (listed(entries[i])) picked.push_back(i);
        hostDir_ = entries.hostDir();
        msdos::DirNames names = entries.names();
        std::vector<std::uint32_t> order = nameOrder(Picked{names, picked});
        items = ListItems(std::make_shared<ListedNames>(std::move(names)), std::move(order));
    });
    return items;
}

bool FileList::handleKey(const KeyEvent& k) { return navigate(k, visibleRows()); }

void FileList::handleMouse(const MouseEvent& m, bool doubleClick) { listMouse(m, doubleClick, screenRow()); }

void FileList::draw(CellScreen& s) const { drawItems(s, screenRow(), screenCol(), height(), width()); }

}  // namespace tk
