#pragma once
// The main window: start-up, browsing, its handlers and the commands of its ten buttons,
// registered by registerDulvo1 and dispatched by DoCommand.
#include "GLOBAL/state.h"
#include "display/input_event.h"

namespace qv {

// The file list brought to the directory list's path, its controls enabled when it has files.
void UpdateFileList();
// The file list read again after its selected file went, the selection kept where it was.
void ReselectAfterRemoval();
// The command of one of the ten buttons, by index (0 is Play).
void DoCommand(int index);
// The window's load: at start-up, and again after every player run.
void LoadDulvo1();

void registerDulvo1();

// Insert in the file and directory lists (queue_keys.cpp); true when the key was used.
bool MainWindowKeyDown(const tk::KeyEvent& key);
void QueueTreeCommand();  // the highlighted directory's tree into the JukeBox
// Queue's command (queue_keys.cpp): appends the selected file (a playlist: its entries) to the
// queue without showing the JukeBox, then moves the selection one down, so that pressing Queue
// again queues the next file.
void QueueCommand();

}  // namespace qv
