#pragma once
// Directory contents kept between listings while the directory is unchanged: same device, inode
// and modification time, and that time at least two seconds old when the contents were read
// (a younger one may still change within its timestamp granularity).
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
};

class DirCache {
public:
    using Entries = std::shared_ptr<ListedDir>;

    Entries find(const struct stat& dir) const;
    void store(const struct stat& dir, Entries entries);

private:
    struct Slot {
        dev_t dev;
        ino_t ino;
        timespec mtime;
        Entries entries;
    };
    static constexpr std::size_t kSlots = 8;
    std::deque<Slot> slots_;
};

}  // namespace msdos
