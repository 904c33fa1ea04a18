#pragma once
#include "app.h"
#include "toolkit/application.h"

namespace qv {

// Registers the eight window descriptions and every unit's handlers with the toolkit; the
// program then runs in this application.
void installProgram(tk::Application& app);

// Clears every variable of the program that outlives a window, as at process start. For tests
// that run the program several times in one process.
void resetProgramState();

}  // namespace qv
