#pragma once
// The JukeBox queue as the other windows and the outside feed it: entries appended in one go,
// moved and shuffled in the JukeBox window, and kept right when the program's own file commands
// rename, move or delete a queued file.
#include <string>
#include <vector>

#include "GLOBAL/state.h"
#include "msdos/host_file.h"

namespace qv {

// Appends to both lists (loading the JukeBox window hidden when needed); a queue that was empty
// takes its non-empty state, so its first entry is selected.
void AppendToQueue(const std::vector<JBoxEntry>& entries);

// Drops entry i from both lists. When it was the selected one, the entry that moved up into its
// place is selected, or the new last one; the last entry gone, the queue takes its empty state.
void DropQueuedEntry(int i);

// The selected entry one place up (step -1) or down (+1), the selection going with it.
void MoveQueuedEntry(int step);
// The whole queue in a new random order, each name with its directory.
void ShuffleQueue();

// The program's own Rename and Move: the queued entries of the file `old` name it at its new
// place, dosDir\dosName. Its Delete: they are dropped. A JukeBox window that is not loaded holds
// no queue and stays unloaded.
void QueuedFileMoved(const msdos::HostFile& old, const std::string& dosDir, const std::string& dosName);
void QueuedFileDeleted(const msdos::HostFile& old);

}  // namespace qv
