#pragma once
// Directory contents kept between listings while the directory is unchanged: same device, inode
// and modification time, and that time at least two seconds old when the contents were read
// (a younger one may still change within its timestamp granularity). Beside the newest, which is
// the directory being shown, the others are kept within a budget of bytes as well as of count:
// a directory of a million names must not stay in memory for the rest of the session once the
// user has gone on.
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

private:
    struct Slot {
        dev_t dev;
        ino_t ino;
        timespec mtime;
        timespec ctime;
        bool ctimeSettled;  // at least two seconds old when the contents were read
        Entries entries;
    };
    const Slot* slotOf(const struct stat& dir) const;
    std::size_t othersBytes() const;
    static constexpr std::size_t kSlots = 8;
    static constexpr std::size_t kOthersBudget = std::size_t{16} << 20;
    std::deque<Slot> slots_;
};

}  // namespace msdos
