#include <cctype>

#include "GLOBAL/global.h"
#include "GLOBAL/launcher_steps.h"
#include "forms/Dulvo1.h"
#include "msdos/dos_view.h"

namespace qv {

void MakeCurrent(const std::string& dosPath) {
    msdos::dos().setCurrentDrive(static_cast<char>(std::toupper(static_cast<unsigned char>(dosPath.at(0)))));
    msdos::dos().changeDir(dosPath);
}

// Only the first load of the main window records where the program was started.
void StartDir(int mode) {
    if (mode != kRememberStartDir) {
        MakeCurrent(State.StartPath);
        return;
    }
    if (State.StartPath.empty()) State.StartPath = Dulvo1::Dir2().path();
}

}  // namespace qv
