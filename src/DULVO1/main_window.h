#pragma once
// The main window: start-up, browsing, its handlers and the commands of its ten buttons,
// registered by registerDulvo1 and dispatched by DoCommand.
#include "GLOBAL/state.h"
#include "display/input_event.h"

namespace qv {

void UpdateFileList();
void ReselectAfterRemoval();
void DoCommand(int index);

void registerDulvo1();

// Insert in the file and directory lists (queue_keys.cpp); true when the key was used.
bool MainWindowKeyDown(const tk::KeyEvent& key);
void QueueTreeCommand();  // the highlighted directory's tree into the JukeBox

// Its handlers.
void LoadDulvo1();
void Drive1Change();
void Dir2KeyPress(int& keyCode);

void Command1GotFocus(int index);
void Dir2GotFocus();
void Drive1GotFocus();
void File1GotFocus();
void Cmb1GotFocus();

// The branches of DoCommand, by button.
void PlayCommand();
// Appends the selected file (a playlist: its entries) to the queue without showing the JukeBox,
// then moves the selection one down, so that pressing Queue again queues the next file.
void QueueCommand();
void MoveCommand();
void DeleteCommand();
void RenameCommand();
void JukeBoxCommand();
void SetupCommand();
void AboutCommand();
void DosCommand();
[[noreturn]] void ExitCommand();

}  // namespace qv
