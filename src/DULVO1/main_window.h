#pragma once
// The main window's handlers and commands, registered by registerDulvo1 and dispatched by
// DoCommand.

namespace qv {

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
