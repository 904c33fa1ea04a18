#include "msdos/dir_cache.h"

#include <ctime>

namespace msdos {

namespace {

bool sameTime(const timespec& a, const timespec& b) { return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec; }

bool oldEnough(const timespec& mtime) {
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    return now.tv_sec - mtime.tv_sec > 2 || (now.tv_sec - mtime.tv_sec == 2 && now.tv_nsec >= mtime.tv_nsec);
}

}  // namespace

DirCache::Entries DirCache::find(const struct stat& dir) const {
    for (const auto& s : slots_)
        if (s.dev == dir.st_dev && s.ino == dir.st_ino) return sameTime(s.mtime, dir.st_mtim) ? s.entries : nullptr;
    return nullptr;
}

void DirCache::store(const struct stat& dir, Entries entries) {
    for (auto it = slots_.begin(); it != slots_.end(); ++it)
        if (it->dev == dir.st_dev && it->ino == dir.st_ino) {
            slots_.erase(it);
            break;
        }
    if (!oldEnough(dir.st_mtim)) return;
    if (slots_.size() == kSlots) slots_.pop_back();
    slots_.push_front(Slot{dir.st_dev, dir.st_ino, dir.st_mtim, std::move(entries)});
}

}  // namespace msdos
