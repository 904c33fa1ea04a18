#pragma once
// JukeBox entries for host files named by path (a playlist's lines, a kept queue, --enqueue):
// each directory is looked at once, its listing giving every file's DOS name and whether it is a
// file at all, so ten thousand entries of one directory cost one listing, not ten thousand walks.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "GLOBAL/state.h"
#include "msdos/dos_view.h"

namespace qv {

class EntryFinder {
public:
    explicit EntryFinder(const msdos::DosView& dos) : dos_(dos) {}
    // The entry for an absolute host path, or nullopt when it names no regular file a player can
    // be given (gone, a directory, a device, the kernel's /proc and /sys, no drive shows it).
    std::optional<JBoxEntry> operator()(std::string hostPath);

private:
    // A directory's regular files by host name, the names lent by its listing, which it keeps.
    struct Dir {
        std::string dosPath;  // "" when no drive shows it
        msdos::DirNames names;
        std::unordered_map<std::string_view, std::uint32_t> files;
    };
    const Dir& dir(std::string_view hostDir);
    const msdos::DosView& dos_;
    std::unordered_map<std::string, Dir> dirs_;
    const Dir* last_ = nullptr;  // the directory of the path before: lists name a few at a time
    std::string lastDir_;
};

}  // namespace qv
