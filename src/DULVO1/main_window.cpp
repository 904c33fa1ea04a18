#include "DULVO1/main_window.h"

#include "program.h"

namespace qv {

tk::Window& MainWindow() { return app().form("Dulvo1"); }
tk::FileList& File1() { return MainWindow().get<tk::FileList>("FILE1"); }
tk::DirList& Dir2() { return MainWindow().get<tk::DirList>("DIR2"); }
tk::DriveList& Drive1() { return MainWindow().get<tk::DriveList>("DRIVE1"); }
tk::CommandButton& Command1(int index) { return MainWindow().get<tk::CommandButton>("COMMAND1", index); }
tk::Control& OptionSlot(int index) { return MainWindow().control("LBLOPTNS", index); }

}  // namespace qv
