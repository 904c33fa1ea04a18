#pragma once
// Steps the launcher, the shell and the exit share.
#include <string>

namespace qv {

// Makes the drive of a full DOS path current, then the path its current directory.
void MakeCurrent(const std::string& dosPath);

// Raises the error dialog with a heading and a body and waits for its OK.
void ShowError(const std::string& heading, const std::string& body);

}  // namespace qv
