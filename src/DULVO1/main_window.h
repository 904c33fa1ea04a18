#pragma once
// The main window's controls, reached by name every time: a player run unloads and reloads the
// window, so nobody may keep a reference across one.
#include "toolkit/command_button.h"
#include "toolkit/dir_list.h"
#include "toolkit/drive_list.h"
#include "toolkit/file_list.h"
#include "toolkit/label.h"
#include "toolkit/window.h"

namespace qv {

tk::Window& MainWindow();
tk::FileList& File1();
tk::DirList& Dir2();
tk::DriveList& Drive1();
tk::CommandButton& Command1(int index);
tk::Control& OptionSlot(int index);  // lblOptns(index)

}  // namespace qv
