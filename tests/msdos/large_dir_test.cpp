// A directory large enough to be read with its names taken in on a second thread while the
// kernel fills the next buffer: every entry comes exactly once, with its own DOS name, kind and
// case twins found, as in a small directory.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <map>
#include <string>

#include "msdos/dos_view.h"
#include "msdos/host_name.h"
#include "temp_tree.h"

namespace {

using msdostest::TempTree;

// Entry i: a plain module, one that needs an alias, an accented one, a subdirectory, and now and
// then a case twin of the plain one.
std::string hostNameOf(int i) {
    char digits[16];
    std::snprintf(digits, sizeof digits, "%06d", i);
    switch (i % 4) {
        case 0: return std::string("track-") + digits + "-of-a-long-album.mod";
        case 1: return std::string("track-") + digits + "-\xff.mod";
        case 2: return std::string("caf\xc3\xa9-") + digits + ".xm";
        default: return std::string("dir-") + digits;
    }
}

TEST(LargeDirectory, EveryEntryComesOnceWithItsOwnDosName) {
    TempTree tree;
    const std::string dir = tree.mkdir("BIG").string();
    constexpr int kEntries = 12000;
    std::map<std::string, bool> made;  // host name, whether a directory
    for (int i = 0; i < kEntries; ++i) {
        const std::string name = hostNameOf(i);
        const std::string path = dir + "/" + name;
        const bool isDir = i % 4 == 3;
        ASSERT_EQ(isDir ? ::mkdir(path.c_str(), 0755) : ::close(::open(path.c_str(), O_CREAT | O_WRONLY, 0644)), 0) << name;
        made[name] = isDir;
    }
    const std::string twin = "TRACK-000000-OF-A-LONG-ALBUM.MOD";
    tree.touch("BIG/" + twin);
    made[twin] = false;
    struct stat st {};
    ASSERT_EQ(::stat(dir.c_str(), &st), 0);
    ASSERT_GE(st.st_size, 256 * 1024) << "too small to be read on two threads";

    const auto listed = tree.view().list("C:\\BIG");
    ASSERT_TRUE(listed) << listed.error();
    ASSERT_EQ(listed->size(), made.size());
    std::map<std::string, int> seen;
    for (const msdos::DirEntry& e : *listed) {
        ++seen[e.hostName];
        ASSERT_TRUE(made.count(e.hostName)) << e.hostName;
        EXPECT_EQ(e.isDirectory(), made[e.hostName]) << e.hostName;
        const bool aliased = e.hostName == "track-000000-of-a-long-album.mod";  // the twin not in upper case
        EXPECT_EQ(e.name, aliased ? msdos::aliasOf(e.hostName) : msdos::dosNameOf(e.hostName)) << e.hostName;
    }
    for (const auto& [name, count] : seen) EXPECT_EQ(count, 1) << name;
}

}  // namespace
