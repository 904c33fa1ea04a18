#pragma once
// JUKEBOX.M3U, beside the DULVO.CFG in use: the JukeBox queue kept across Exit when the listener
// asks for it (keep-queue), and where a queue fed from outside waits while no copy of the
// program runs. An extended M3U of host paths, which other players read too.
#include <string>
#include <vector>

#include "GLOBAL/state.h"

namespace qv {

constexpr const char* kQueueFileName = "JUKEBOX.M3U";

// The queue file beside the DULVO.CFG at configHostPath.
std::string QueueFileBeside(const std::string& configHostPath);

// At the first start with keep-queue: the queue file's entries become the queue handed over, so
// that the start-up restores them as after a run. Entries that have gone are dropped and said.
void LoadKeptQueue();
// At Exit with keep-queue: the queue (empty when the JukeBox holds none) into the queue file.
// A failure is said; the program ends all the same.
void SaveKeptQueue();

// Appends entries to the queue file at path (made when missing); "" when it worked, else why not.
std::string AppendToQueueFile(const std::string& path, const std::vector<JBoxEntry>& entries);

// Shows the main window at the program's start, then says what the start found to say.
void StartWindows();

}  // namespace qv
