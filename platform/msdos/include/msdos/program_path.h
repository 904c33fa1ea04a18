#pragma once
#include <string>
#include <vector>

namespace msdos {

// The running program's full path as a DOS path (from /proc/self/exe, through the DOS view).
// Tests may replace it.
std::string programPath();
void overrideProgramPath(std::string dosPath);

// Where a player that ships with the program is found: beside it, then in <prefix>/lib/<name>
// for a program <prefix>/bin/<name>, where a package keeps helpers that are no commands of
// their own (/usr/lib/quorvane for /usr/bin/quorvane). From /proc/self/exe, never overridden;
// empty when the program's path is unknown.
std::vector<std::string> hostProgramDirs();

// The DOS version this view answers as (major number): 5.
int dosVersionMajor();

}  // namespace msdos
