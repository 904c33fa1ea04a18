#pragma once
#include <string>

#include "toolkit/application.h"

namespace qv {

// Whether no entry of the main window's Player Config list equals the name exactly.
bool IsNewSetName(const std::string& name);
// The error dialog for a new set whose name a set has already.
void ShowNameDuplicate();

void registerOptions1();

}  // namespace qv
