#pragma once
// The queue fed from outside the program: another `quorvane --enqueue` names files, directories
// and playlists for the JukeBox; `--next` ended the song playing; `--stop` asks the JukeBox to
// end after it. main hands in where they come from (the user's queue socket); a test its own.
#include <string>
#include <vector>

#include "GLOBAL/state.h"
#include "msdos/dos_view.h"

namespace qv {

class QueueFeed {
public:
    virtual ~QueueFeed() = default;
    // The host paths named since the last call, request by request.
    virtual std::vector<std::vector<std::string>> takeEnqueued() = 0;
    virtual bool takeNext() = 0;  // a --next ended the song playing since the last call
    virtual bool takeStop() = 0;  // a --stop came since the last call
    virtual void setPlaying(bool on) = 0;  // whether a JukeBox plays now
};

// The entries a host path named from outside stands for: a directory's tree of files the mask
// lists (as Insert in the directory list), a playlist's entries, or the file itself.
std::vector<JBoxEntry> EntriesNamed(const msdos::DosView& dos, const std::string& hostPath, const std::string& mask);

// What the feed brought, into the JukeBox window's queue (the window loaded hidden when needed):
// for the event loop, when the feed has something.
void TakeFedEntries();
// The same into the queue a playing JukeBox plays from, which the start-up restores after it.
void TakeFedEntriesWhilePlaying();

// The file mask of the default Player Set of the DULVO.CFG at configHostPath ("*.MOD", the
// first-run set's, when it has none): for a directory queued while no copy of the program runs.
std::string DefaultSetMask(const std::string& configHostPath);

}  // namespace qv
