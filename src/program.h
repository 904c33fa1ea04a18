#pragma once
#include "app.h"
#include "toolkit/application.h"

namespace qv {

// Registers the eight window descriptions and every unit's handlers with the toolkit; the
// program then runs in this application, with these services.
void installProgram(tk::Application& app, ProgramServices services);

}  // namespace qv
