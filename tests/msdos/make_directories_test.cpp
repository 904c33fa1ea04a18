// What the host says of a directory that may hold a file, and making that directory, with its
// missing parents, private to the user.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>
#include <string>

#include "as_nobody.h"
#include "msdos/dir_facts.h"
#include "temp_tree.h"

namespace {

using msdostest::TempTree;

unsigned modeOf(const std::filesystem::path& dir) {
    struct stat st {};
    return stat(dir.c_str(), &st) == 0 ? st.st_mode & 07777 : 0;
}

TEST(MakeDirectories, EveryMissingPartIsMadeWithTheModeAndAnExistingDirectoryIsNoError) {
    TempTree tree;
    const std::string dir = tree.path("config/quorvane/deeper").string();
    const msdos::HostError made = msdos::makeDirectories(dir, 0700);
    EXPECT_FALSE(made) << made.reason;
    for (const char* part : {"config", "config/quorvane", "config/quorvane/deeper"})
        EXPECT_EQ(modeOf(tree.path(part)), 0700u) << part;
    EXPECT_FALSE(msdos::makeDirectories(dir, 0700));
    const auto shared = tree.mkdir("shared");
    chmod(shared.c_str(), 0755);
    EXPECT_FALSE(msdos::makeDirectories(tree.path("shared/mine").string(), 0700));
    EXPECT_EQ(modeOf(shared), 0755u);  // an existing directory is left as it is
    EXPECT_EQ(modeOf(tree.path("shared/mine")), 0700u);
}

TEST(MakeDirectories, AFileInTheWayIsNamedByTheHostsError) {
    TempTree tree;
    tree.touch("config");
    for (const char* path : {"config", "config/quorvane", "config/quorvane/deeper"}) {
        const msdos::HostError failed = msdos::makeDirectories(tree.path(path).string(), 0700);
        EXPECT_EQ(failed.err, ENOTDIR) << path;
        EXPECT_EQ(failed.reason, "Not a directory") << path;
    }
}

// The owner is named for another user's directory, the one case a message names it in.
TEST(DirFacts, AnotherUsersDirectoryIsNamedByItsOwner) {
    TempTree tree;
    const std::string dir = tree.mkdir("place").string();
    const msdos::DirFacts mine = msdos::dirFacts(dir);
    EXPECT_TRUE(mine.exists);
    EXPECT_TRUE(mine.ownedByUser);
    if (geteuid() != 0) GTEST_SKIP() << "a directory of another user's needs root to make";
    chmod(tree.root().c_str(), 0755);
    const std::optional<bool> named = msdostest::asNobody([&] {
        const msdos::DirFacts theirs = msdos::dirFacts(dir);
        return theirs.exists && !theirs.ownedByUser && theirs.owner == "root" && !theirs.writable;
    });
    ASSERT_TRUE(named.has_value()) << "no unprivileged user";
    EXPECT_TRUE(*named);
}

}  // namespace
