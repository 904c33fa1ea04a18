/*
 * Hands out the process-wide interpreter: the installed one if set, else the shell-backed default.
 */
#include "msdos/interpreter.h"

#include "msdos/shell_interpreter.h"

namespace msdos {

namespace {

std::unique_ptr<Interpreter>& installed() {
    static std::unique_ptr<Interpreter> i;
    return i;
}

}  // namespace

Interpreter& interpreter() {
    static ShellInterpreter real;
    auto& i = installed();
    return i ? *i : real;
}

// Destroys the one installed before, so references to it dangle; null brings back the default.
void installInterpreter(std::unique_ptr<Interpreter> i) { installed() = std::move(i); }

}  // namespace msdos
