#pragma once
// Failures of DULVO.CFG itself: the program does not handle them and ends with one line that
// names the file and the reason, e.g. "cannot create C:\USR\BIN\DULVO.CFG: Permission denied".
#include <string>

namespace qv {

// verb: "create", "open", "read" or "write".
[[noreturn]] void ConfigFailure(const std::string& verb, const std::string& reason);

// Whether ConfigFileName names an existing file: tells a failed creation from a failed opening.
bool ConfigFileExists();

// The reason given for a file with more records than the 16-bit count holds.
std::string TooManySets();

}  // namespace qv
