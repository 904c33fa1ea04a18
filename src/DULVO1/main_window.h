#pragma once
// The main window: start-up, browsing, its handlers and the commands of its ten buttons,
// registered by registerDulvo1 and dispatched by DoCommand.
#include "GLOBAL/state.h"

namespace qv {

void UpdateFileList();
void ReselectAfterRemoval();
void DoCommand(int index);

void registerDulvo1();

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
