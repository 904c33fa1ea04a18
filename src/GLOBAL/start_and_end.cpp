// Where the program started, made current again after a run, and the end of the program.

#include "GLOBAL/start_and_end.h"
#include "GLOBAL/state.h"
#include "app.h"
#include "forms/Dulvo1.h"
#include "msdos/dos_path.h"
#include "msdos/dos_view.h"
#include "msdos/process_end.h"

namespace qv {

void MakeCurrent(const std::string& dosPath) {
    msdos::DosView& dos = app().dosView();
    dos.setCurrentDrive(msdos::upperDrive(dosPath.at(0)));
    dos.changeDir(dosPath);
}

// Only the first load of the main window records where the program was started.
void StartDir(int mode) {
    if (mode != kRememberStartDir) {
        MakeCurrent(State.StartPath);
        return;
    }
    if (State.StartPath.empty()) State.StartPath = Dulvo1::Dir2().path();
}

// Unloading the windows also ends every modal display; the process ends by unwinding to main,
// which gives the terminal back.
void EndProgram() {
    app().unloadAll();
    app().backend().clearConsole();
    msdos::endProcess(0);
}

}  // namespace qv
