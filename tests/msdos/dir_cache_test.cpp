// The kept listings: by count, and beside the newest by bytes, so that a large directory the user
// has left does not stay in memory.
#include <gtest/gtest.h>
#include <dirent.h>
#include <sys/stat.h>

#include <string>

#include "msdos/dir_cache.h"

namespace {

// A directory's stat, old enough to be kept.
struct stat dirStat(ino_t inode) {
    struct stat st {};
    st.st_dev = 1;
    st.st_ino = inode;
    st.st_mtim = {1000, 0};
    st.st_ctim = {1000, 0};
    return st;
}

msdos::DirCache::Entries listingOf(std::size_t names, std::size_t nameBytes) {
    auto dir = msdos::newListedDir();
    for (std::size_t k = 0; k < names; ++k) {
        std::string name = std::to_string(k);
        name.resize(nameBytes, 'x');
        dir->entries.add(name, DT_REG);
    }
    return dir;
}

TEST(DirCache, KeepsTheNewestWhateverItsSizeAndTheOthersWithinTheirBudget) {
    msdos::DirCache cache;
    cache.store(dirStat(1), listingOf(100000, 200));  // 20 MB of names
    EXPECT_NE(cache.find(dirStat(1)), nullptr) << "the directory shown is kept, however large";
    cache.store(dirStat(2), listingOf(1000, 20));
    EXPECT_EQ(cache.find(dirStat(1)), nullptr) << "left behind, it is beyond the others' budget";
    EXPECT_NE(cache.find(dirStat(2)), nullptr);
    cache.store(dirStat(3), listingOf(1000, 20));
    EXPECT_NE(cache.find(dirStat(2)), nullptr) << "a small one stays within the budget";
}

// As many as the ancestors of a path 60 levels deep and a few more.
TEST(DirCache, KeepsSixtyFourSmallListings) {
    msdos::DirCache cache;
    for (ino_t k = 1; k <= 65; ++k) cache.store(dirStat(k), listingOf(10, 10));
    EXPECT_EQ(cache.find(dirStat(1)), nullptr);
    for (ino_t k = 2; k <= 65; ++k) EXPECT_NE(cache.find(dirStat(k)), nullptr) << k;
}

TEST(DirCache, AChangedDirectoryIsNotServed) {
    msdos::DirCache cache;
    cache.store(dirStat(1), listingOf(10, 10));
    struct stat changed = dirStat(1);
    changed.st_mtim.tv_nsec = 1;
    EXPECT_EQ(cache.find(changed), nullptr);
}

}  // namespace
