#include "dos/tree_files.h"

#include <iterator>

#include "GLOBAL/run_player.h"
#include "msdos/dos_path.h"
#include "msdos/name_order.h"
#include "msdos/natural_order.h"
#include "toolkit/file_list.h"

namespace qv {

namespace {

// One listing of a directory gives both: its files in the file list's order, appended until the
// limit, and its subdirectories other than links in the directory list's order.
void ReadDir(const msdos::DosView& dos, const std::string& dosDir, const std::string& pattern, std::size_t limit,
             msdos::NameOrder order, TreeFiles& found, std::vector<std::string>& subdirs) {
    dos.read(dosDir, msdos::ListDetail::NoReadOnly, [&](const msdos::DirListing& entries) {
        const msdos::DirNames names = entries.names();
        for (std::uint32_t i : *tk::filesShown(entries, pattern, false, false, order)) {
            if (found.entries.size() == limit) {
                found.more = true;
                return;
            }
            found.entries.push_back({std::string(names[i]), dosDir, msdos::hostJoin(entries.hostDir(), names.hostName(i))});
        }
        if (!entries.mayHoldDirectories()) return;
        std::vector<std::uint32_t> picked;
        for (std::uint32_t i = 0; i < entries.size(); ++i)
            if (entries[i].isDirectory() && !entries.isLink(i)) picked.push_back(i);
        std::vector<std::uint32_t> sorted = msdos::nameOrder(names, picked);
        if (order == msdos::NameOrder::Natural) msdos::makeNatural(names, sorted);
        for (std::uint32_t i : sorted) subdirs.push_back(WithBackslash(dosDir) + std::string(names[i]));
    });
}

}  // namespace

// The directories still to go through wait on a stack, the next one on top: a deep tree needs no
// deep recursion.
TreeFiles FilesOfTree(const msdos::DosView& dos, const std::string& dosDir, const std::string& pattern,
                      std::size_t limit, msdos::NameOrder order) {
    TreeFiles found;
    std::vector<std::string> pending{dosDir};
    std::vector<std::string> subdirs;
    while (!pending.empty() && !found.more) {
        const std::string dir = std::move(pending.back());
        pending.pop_back();
        subdirs.clear();
        ReadDir(dos, dir, pattern, limit, order, found, subdirs);
        pending.insert(pending.end(), std::make_move_iterator(subdirs.rbegin()), std::make_move_iterator(subdirs.rend()));
    }
    return found;
}

}  // namespace qv
