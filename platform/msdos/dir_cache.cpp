/*
 * Keeps directory listings already read, one slot per directory, told apart by device and inode. A
 * listing counts only while the modification time is the one it was stored with; findUnopened asks
 * for an unchanged, settled change time as well.
 */
#include "msdos/dir_cache.h"

#include <ctime>

namespace msdos {

namespace {

bool sameTime(const timespec& a, const timespec& b) { return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec; }

bool oldEnough(const timespec& time, const timespec& now) {
    // With time 10.5 s, 12.4 s is still too early and 12.5 s is enough.
    return now.tv_sec - time.tv_sec > 2 || (now.tv_sec - time.tv_sec == 2 && now.tv_nsec >= time.tv_nsec);
}

}  // namespace

// The slot of the same directory, when its contents are still those kept.
const DirCache::Slot* DirCache::slotOf(const struct stat& dir) const {
    for (const auto& s : slots_)
        if (s.dev == dir.st_dev && s.ino == dir.st_ino) return sameTime(s.mtime, dir.st_mtim) ? &s : nullptr;
    return nullptr;
}

DirCache::Entries DirCache::find(const struct stat& dir) const {
    const Slot* s = slotOf(dir);
    return s ? s->entries : nullptr;
}

DirCache::Entries DirCache::findUnopened(const struct stat& dir) const {
    const Slot* s = slotOf(dir);
    return s && s->ctimeSettled && sameTime(s->ctime, dir.st_ctim) ? s->entries : nullptr;
}

void DirCache::store(const struct stat& dir, Entries entries) {
    for (auto it = slots_.begin(); it != slots_.end(); ++it)
        if (it->dev == dir.st_dev && it->ino == dir.st_ino) {
            slots_.erase(it);
            break;
        }
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    // A directory changed this recently could change again under the same timestamp, so it is not
    // kept; its former slot is already gone.
    if (!oldEnough(dir.st_mtim, now)) return;
    // Look-ups do not reorder the slots, so the last is the one stored longest ago.
    if (slots_.size() == kSlots) slots_.pop_back();
    slots_.push_front(
        Slot{dir.st_dev, dir.st_ino, dir.st_mtim, dir.st_ctim, oldEnough(dir.st_ctim, now), std::move(entries)});
}

}  // namespace msdos
