#pragma once
// Directory contents kept between listings while the directory is unchanged: same device, inode
// and modification time, and that time at least two seconds old when the contents were read
// (a younger one may still change within its timestamp granularity). Beside the newest, which is
// the directory being shown, the others are kept within a budget of bytes as well as of count:
// a directory of a million names must not stay in memory for the rest of the session once the
// user has gone on. A directory too young to keep is kept for the length of one look at the host
// (see DosView::Look) all the same: a window's lists and its load read it once, not once each.
#include <sys/stat.h>

#include <deque>
#include <memory>

#include "msdos/host_dir.h"
#include "msdos/kept_orders.h"

namespace msdos {

// A directory's entries as they were read, and the orders lists made of them: both are kept, and
// dropped, together.
struct ListedDir {
    HostListing entries;
    KeptOrders orders;
    std::size_t bytes() const { return entries.bytes() + orders.bytes(); }
};

// A listing that gives its memory back to the system when the last user lets it go, not only to
// the allocator, which would keep a large one's pages for good.
std::shared_ptr<ListedDir> newListedDir();

class DirCache {
public:
    using Entries = std::shared_ptr<ListedDir>;

    // The listing of a directory that was opened, by a stat of its descriptor.
    Entries find(const struct stat& dir) const;
    // The listing of a directory by a stat of its path alone, which does not show whether it may
    // still be read: its status change time, which moves with a change of its mode or owner, must
    // be unchanged too, and must have been as old as the modification time when it was read.
    Entries findUnopened(const struct stat& dir) const;
    void store(const struct stat& dir, Entries entries);
    // From true until false, listings too young to keep are held as well; false lets them go.
    void holdYoung(bool on);

private:
    struct Slot {
        dev_t dev;
        ino_t ino;
        timespec mtime;
        timespec ctime;
        bool ctimeSettled;  // at least two seconds old when the contents were read
        Entries entries;
    };
    static const Slot* slotIn(const std::deque<Slot>& slots, const struct stat& dir);
    const Slot* slotOf(const struct stat& dir) const;
    std::size_t othersBytes() const;
    // Enough for every ancestor of a deep path (each walk down it looks at their listings) beside
    // the directories browsed; their bytes are bounded by the budget.
    static constexpr std::size_t kSlots = 64;
    static constexpr std::size_t kOthersBudget = std::size_t{16} << 20;
    std::deque<Slot> slots_;
    bool holdingYoung_ = false;
    std::deque<Slot> young_;  // while holdingYoung_: the young listings read meanwhile
};

}  // namespace msdos
