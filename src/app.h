#pragma once
// The application the program runs in, set once by installProgram. Units reach windows through it
// (usually by way of a window's typed accessors in forms/<Window>.h).
#include "toolkit/application.h"

namespace qv {

tk::Application& app();
// Makes a the application app() returns; installProgram does it, and tests of a single unit.
void useApplication(tk::Application& a);

}  // namespace qv
