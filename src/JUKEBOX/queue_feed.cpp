/*
 * Turns host paths from outside into queue entries: a directory gives files of its tree by mask, a
 * playlist its entries, another path at most one. Waiting requests are taken from the feed and go
 * to the JukeBox lists or, during play, to the saved queue in State.
 */
#include "JUKEBOX/queue_feed.h"

#include "DULVO1/playersets/player_sets.h"
#include "JUKEBOX/entry_finder.h"
#include "JUKEBOX/playlist.h"
#include "JUKEBOX/queue.h"
#include "app.h"
#include "dos/tree_files.h"
#include "msdos/record_file.h"

namespace qv {

namespace {

// The current set's mask, from the state: the main window is not loaded while a JukeBox plays.
std::string CurrentMask() {
    // Positions count from 1: set 3 is PlayerSets[2], and 0 means no set.
    if (State.CurrentSet < 1 || State.CurrentSet > State.SetCount) return "*.MOD";
    return State.PlayerSets[static_cast<std::size_t>(State.CurrentSet - 1)].fileMask();
}

std::vector<JBoxEntry> FedEntries() {
    std::vector<JBoxEntry> entries;
    if (!services().feed) return entries;
    const std::string mask = CurrentMask();
    for (const std::vector<std::string>& request : services().feed->takeEnqueued())
        for (const std::string& path : request)
            for (JBoxEntry& e : EntriesNamed(app().dosView(), path, mask)) entries.push_back(std::move(e));
    return entries;
}

}  // namespace

std::vector<JBoxEntry> EntriesNamed(const msdos::DosView& dos, const std::string& hostPath, const std::string& mask) {
    // Tested before the playlist name, so a directory called "mix.m3u" is walked, not read as a
    // list.
    if (const auto dosPath = dos.toDos(hostPath); dosPath && dos.isDirectory(*dosPath))
        return FilesOfTree(dos, *dosPath, mask, kMaxQueued).entries;
    if (IsPlaylistName(hostPath)) return ReadPlaylist(dos, hostPath).entries;
    std::optional<JBoxEntry> entry = EntryFinder(dos)(hostPath);
    if (!entry) return {};
    return {std::move(*entry)};
}

void TakeFedEntries() { AppendToQueue(FedEntries()); }

// Fills State because AppendToQueue would load the JukeBox window; SavedCount has to follow the
// vector's size.
void TakeFedEntriesWhilePlaying() {
    for (JBoxEntry& e : FedEntries()) State.JBoxSaved.push_back(std::move(e));
    State.SavedCount = static_cast<int>(State.JBoxSaved.size());
}

std::string DefaultSetMask(const std::string& configHostPath) {
    auto file = msdos::RecordFile::openExisting(configHostPath, PlayerSet::kSize);
    std::string mask = "*.MOD";
    if (!file) return mask;
    PlayerSet set;
    for (std::uint64_t k = 1; k <= static_cast<std::uint64_t>(kMaxSets); ++k) {
        const auto got = file->read(k, set.bytes.data());
        if (!got || *got < PlayerSet::kSize) break;
        // Record 1 is the fallback: if record 3 is the default, its mask replaces record 1's and
        // the loop ends.
        if (k == 1 || set.isDefault() == 1) mask = set.fileMask();
        if (set.isDefault() == 1) break;
    }
    return mask;
}

}  // namespace qv
