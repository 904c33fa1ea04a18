#pragma once
#include <vector>

#include "toolkit/application.h"
#include "toolkit/form_description.h"

namespace qv {

// The descriptions of the program's windows (the original's eight, the Keys box and Settings),
// built from src/forms/*.toml at build time (tools/formgen writes this function).
std::vector<tk::FormDescription> formDescriptions();

// Registers them with the toolkit.
void registerForms(tk::Application& app);

}  // namespace qv
