#pragma once
// The host tree under a directory, by inode: what a test compares before and after the program
// acted, to tell a file deleted, renamed or moved by the program from one that was lost, made or
// written without leave.
#include <sys/types.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace soak {

struct TreeEntry {
    ino_t inode = 0;
    std::string path;  // host path
    bool directory = false;
    std::int64_t size = 0;
    std::int64_t mtimeNs = 0;
};

using TreeSnapshot = std::map<ino_t, TreeEntry>;

// Every entry below root (not root itself); symbolic links are not followed.
TreeSnapshot snapshotTree(const std::filesystem::path& root);

struct TreeChange {
    std::vector<TreeEntry> removed;                      // inode gone
    std::vector<TreeEntry> added;                        // inode new
    std::vector<std::pair<TreeEntry, TreeEntry>> moved;  // same inode, another path (before, after)
    std::vector<TreeEntry> written;                      // a file's size or modification time changed
    bool empty() const { return removed.empty() && added.empty() && moved.empty() && written.empty(); }
};

TreeChange compareTrees(const TreeSnapshot& before, const TreeSnapshot& after);

}  // namespace soak
