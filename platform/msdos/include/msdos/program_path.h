#pragma once
#include <string>

namespace msdos {

// The running program's full path as a DOS path (from /proc/self/exe, through the DOS view).
// Tests may replace it.
std::string programPath();
void overrideProgramPath(std::string dosPath);

// The host directory that holds the running program (never overridden): where a player that
// ships with the program is found.
std::string hostProgramDir();

// The DOS version this view answers as (major number): 5.
int dosVersionMajor();

}  // namespace msdos
