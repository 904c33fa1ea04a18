#pragma once
// File operations with DOS results. Names are DOS paths (full or relative to the current drive
// and directory), used whole: never cut short.
#include <string_view>

namespace msdos {

// Renames or moves a file. Never replaces an existing file: a target that exists (also one that
// matches another file ignoring case) gives 5; a rename that only changes the letter case of the
// same file is allowed. A new name that is the file's own DOS name keeps its host name, so a
// file shown by an alias moves without taking the alias. Across host file systems: 17, nothing
// changed. Empty name: 2.
int renameFile(std::string_view oldName, std::string_view newName);

// Deletes a file. A read-only file (no write bit in its mode) gives 5 and stays. Empty name: 2.
int deleteFile(std::string_view name);

// Asks for a drive's current directory, as DOS function 47h does: 0, 15 invalid drive,
// 21 not ready, or a device error 19 + n. Letter 0 means the current drive.
int queryDriveDir(char letter);

}  // namespace msdos
