#pragma once
#include "toolkit/application.h"

namespace qv {

// Registers the descriptions of the program's eight windows with the toolkit.
void registerForms(tk::Application& app);

}  // namespace qv
