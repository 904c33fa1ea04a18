#pragma once
// Playlists as JukeBox entries: an M3U (or M3U8) names a file a line, with # comments and
// #EXTINF titles; a PLS names them as FileN=. A relative name is taken from the list's own
// directory. What names no file a player can be given (gone, a directory, a device, a web
// address, the kernel's /proc) is skipped and counted.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "GLOBAL/state.h"
#include "msdos/dos_view.h"

namespace qv {

// The most a queue takes from one Insert, one playlist or one start.
constexpr std::size_t kMaxQueued = 10000;

// Whether a file name (DOS or host) ends in .M3U, .M3U8 or .PLS, case ignored.
bool IsPlaylistName(std::string_view name);

struct PlaylistEntries {
    std::vector<JBoxEntry> entries;  // at most kMaxQueued
    int skipped = 0;                 // entries that named nothing playable
    std::string firstSkipped;        // the first of them, as the list wrote it
    bool more = false;               // entries beyond kMaxQueued were left out
    std::string error;               // why the list itself could not be read; "" when it was
};

PlaylistEntries ReadPlaylist(const msdos::DosView& dos, const std::string& hostPath);

// The entries of a playlist's text, the list being in hostDir.
PlaylistEntries PlaylistFromText(const msdos::DosView& dos, std::string_view text, const std::string& hostDir,
                                 bool pls);

// The queue as an extended M3U of host paths, the DOS name as each entry's title.
std::string QueueAsM3u(const std::vector<JBoxEntry>& entries);

}  // namespace qv
