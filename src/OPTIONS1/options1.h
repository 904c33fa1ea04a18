#pragma once
#include <string>

#include "toolkit/application.h"

namespace qv {

// Whether no entry of the main window's Player Config list equals the name exactly.
bool IsNewSetName(const std::string& name);

void registerOptions1();

}  // namespace qv
