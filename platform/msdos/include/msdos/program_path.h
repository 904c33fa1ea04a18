#pragma once
#include <string>
#include <vector>

namespace msdos {

class DosView;

// The running program's full path as a DOS path of dos (from /proc/self/exe); empty when no
// drive shows it.
std::string programPath(const DosView& dos);

// Where a player that ships with the program is found: beside it, then in <prefix>/lib/<name>
// for a program <prefix>/bin/<name>, where a package keeps helpers that are no commands of
// their own (/usr/lib/quorvane for /usr/bin/quorvane). From /proc/self/exe; empty when the
// program's path is unknown.
std::vector<std::string> hostProgramDirs();

}  // namespace msdos
