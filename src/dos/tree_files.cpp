#include "dos/tree_files.h"

#include "GLOBAL/global.h"
#include "msdos/dos_path.h"
#include "toolkit/file_list.h"

namespace qv {

namespace {

// The files of one directory, appended in the file list's order until the limit.
void AddFilesOf(const msdos::DosView& dos, const std::string& dosDir, const std::string& pattern,
                std::size_t limit, TreeFiles& found) {
    dos.read(dosDir, msdos::ListDetail::NoReadOnly, [&](const msdos::DirListing& entries) {
        const msdos::EntryOrder order = tk::filesShown(entries, pattern);
        const msdos::DirNames names = entries.names();
        for (std::uint32_t i : *order) {
            if (found.entries.size() == limit) {
                found.more = true;
                return;
            }
            found.entries.push_back(
                {std::string(names[i]), dosDir, msdos::hostJoin(entries.hostDir(), names.hostName(i))});
        }
    });
}

}  // namespace

// The directories still to go through wait on a stack, the next one on top: a deep tree needs no
// deep recursion.
TreeFiles FilesOfTree(const msdos::DosView& dos, const std::string& dosDir, const std::string& pattern,
                      std::size_t limit) {
    TreeFiles found;
    std::vector<std::string> pending{dosDir};
    while (!pending.empty() && !found.more) {
        const std::string dir = std::move(pending.back());
        pending.pop_back();
        AddFilesOf(dos, dir, pattern, limit, found);
        const auto subdirs = dos.subdirectories(dir, msdos::DirLinks::Skipped);
        if (!subdirs) continue;
        for (std::size_t k = subdirs->size(); k-- > 0;)
            pending.push_back(WithBackslash(dir) + std::string((*subdirs)[k]));
    }
    return found;
}

}  // namespace qv
