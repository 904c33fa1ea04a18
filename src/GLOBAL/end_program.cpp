#include "GLOBAL/global.h"
#include "app.h"
#include "msdos/process_end.h"

namespace qv {

// Unloading the windows also ends every modal display; the process ends by unwinding to main,
// which gives the terminal back.
void EndProgram() {
    app().unloadAll();
    app().backend().clearConsole();
    msdos::endProcess(0);
}

}  // namespace qv
