/*
 * Records the entries of a host directory tree under their inode numbers and works out how two
 * such records differ. Since the inode is the key, a renamed or moved file appears as one entry
 * with a new path, not as a removal plus an addition. The comparison works on the two maps alone
 * and does not go back to the disk.
 */
#include "tree_snapshot.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>

namespace soak {

namespace {

// Entries of one directory and, depth first, of its subdirectories.
void walk(const std::string& dir, TreeSnapshot& tree) {
    DIR* d = opendir(dir.c_str());
    if (!d) return;
    while (const dirent* e = readdir(d)) {
        if (std::strcmp(e->d_name, ".") == 0 || std::strcmp(e->d_name, "..") == 0) continue;
        struct stat st {};
        if (fstatat(dirfd(d), e->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0) continue;  // gone meanwhile
        const std::string path = dir + "/" + e->d_name;
        // Two hard links to one file share an inode, so the one read later replaces the earlier
        // and a single path is kept.
        tree[st.st_ino] = TreeEntry{st.st_ino, path, S_ISDIR(st.st_mode), st.st_size,
                                    st.st_mtim.tv_sec * 1'000'000'000LL + st.st_mtim.tv_nsec};
        if (S_ISDIR(st.st_mode)) walk(path, tree);
    }
    closedir(d);
}

}  // namespace

TreeSnapshot snapshotTree(const std::filesystem::path& root) {
    TreeSnapshot tree;
    walk(root.string(), tree);
    return tree;
}

TreeChange compareTrees(const TreeSnapshot& before, const TreeSnapshot& after) {
    TreeChange change;
    for (const auto& [inode, was] : before) {
        auto it = after.find(inode);
        if (it == after.end()) {
            change.removed.push_back(was);
            continue;
        }
        const TreeEntry& now = it->second;
        // Moved and written are tested separately: a file that was renamed and also changed is
        // listed in both.
        if (now.path != was.path) change.moved.emplace_back(was, now);
        // A directory's time moves with every file made or removed in it.
        if (!was.directory && (now.size != was.size || now.mtimeNs != was.mtimeNs)) change.written.push_back(now);
    }
    for (const auto& [inode, now] : after)
        if (!before.count(inode)) change.added.push_back(now);
    return change;
}

}  // namespace soak
