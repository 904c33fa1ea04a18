#pragma once
// JukeBox entries for host files named by path (a playlist's lines, a kept queue, --enqueue):
// each directory is looked at once, its listing giving every file's DOS name and whether it is a
// file at all, so ten thousand entries of one directory cost one listing, not ten thousand walks.
#include <optional>
#include <string>
#include <unordered_map>

#include "GLOBAL/state.h"
#include "msdos/dos_view.h"

namespace qv {

class EntryFinder {
public:
    explicit EntryFinder(const msdos::DosView& dos) : dos_(dos) {}
    // The entry for an absolute host path, or nullopt when it names no regular file a player can
    // be given (gone, a directory, a device, the kernel's /proc and /sys, no drive shows it).
    std::optional<JBoxEntry> operator()(const std::string& hostPath);

private:
    struct Dir {
        std::string dosPath;                                     // "" when no drive shows it
        std::unordered_map<std::string, std::string> dosNames;  // its regular files, by host name
    };
    const Dir& dir(const std::string& hostDir);
    const msdos::DosView& dos_;
    std::unordered_map<std::string, Dir> dirs_;
};

}  // namespace qv
