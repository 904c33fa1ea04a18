#include <array>

#include "GLOBAL/global.h"
#include "msdos/process_end.h"
#include "program.h"

namespace qv {

// Unloading the windows also ends every modal display; the process ends by unwinding to main,
// which gives the terminal back.
void EndProgram() {
    static const std::array<const char*, 8> windows = {
        "Dulvo1", "JBox", "Options1", "Err_1", "RName", "Kill1", "Move1", "About2",
    };
    for (const char* name : windows)
        if (app().loaded(name)) app().unload(name);
    app().backend().clearConsole();
    msdos::endProcess(0);
}

}  // namespace qv
