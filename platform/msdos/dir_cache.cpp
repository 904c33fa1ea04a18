#include "msdos/dir_cache.h"

#include <malloc.h>

#include <ctime>
#include <numeric>

namespace msdos {

namespace {

bool sameTime(const timespec& a, const timespec& b) { return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec; }

bool oldEnough(const timespec& time, const timespec& now) {
    // With time 10.5 s, 12.4 s is still too early and 12.5 s is enough.
    return now.tv_sec - time.tv_sec > 2 || (now.tv_sec - time.tv_sec == 2 && now.tv_nsec >= time.tv_nsec);
}

// Below this a listing's pages are few, and a trim of the whole heap would cost more than it gives.
constexpr std::size_t kTrimFrom = std::size_t{4} << 20;

void releaseListedDir(ListedDir* dir) {
    const bool large = dir->bytes() >= kTrimFrom;
    delete dir;
    if (large) malloc_trim(0);
}

}  // namespace

std::shared_ptr<ListedDir> newListedDir() { return std::shared_ptr<ListedDir>(new ListedDir, releaseListedDir); }

// The slot of the same directory, when its contents are still those kept.
const DirCache::Slot* DirCache::slotIn(const std::deque<Slot>& slots, const struct stat& dir) {
    for (const auto& s : slots)
        if (s.dev == dir.st_dev && s.ino == dir.st_ino) return sameTime(s.mtime, dir.st_mtim) ? &s : nullptr;
    return nullptr;
}

const DirCache::Slot* DirCache::slotOf(const struct stat& dir) const {
    const Slot* s = slotIn(slots_, dir);
    return s ? s : slotIn(young_, dir);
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
    std::erase_if(young_, [&](const Slot& s) { return s.dev == dir.st_dev && s.ino == dir.st_ino; });
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    if (!oldEnough(dir.st_mtim, now)) {
        // Within one look its status change time is as it was, unless the stat shows otherwise.
        if (holdingYoung_) young_.push_front(Slot{dir.st_dev, dir.st_ino, dir.st_mtim, dir.st_ctim, true, std::move(entries)});
        return;
    }
    slots_.push_front(
        Slot{dir.st_dev, dir.st_ino, dir.st_mtim, dir.st_ctim, oldEnough(dir.st_ctim, now), std::move(entries)});
    while (slots_.size() > kSlots || othersBytes() > kOthersBudget) slots_.pop_back();
}

void DirCache::holdYoung(bool on) {
    holdingYoung_ = on;
    if (!on) young_.clear();
}

std::size_t DirCache::othersBytes() const {
    return std::accumulate(slots_.begin() + (slots_.empty() ? 0 : 1), slots_.end(), std::size_t{0},
                           [](std::size_t sum, const Slot& s) { return sum + s.entries->bytes(); });
}

}  // namespace msdos
