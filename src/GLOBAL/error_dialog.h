#pragma once
// The error dialog.
#include <string>

namespace qv {

// Raises the error dialog with a heading and a body and waits for its OK.
void ShowError(const std::string& heading, const std::string& body);

// The error dialog that says the current set names no player.
void NoPlayerError();

}  // namespace qv
