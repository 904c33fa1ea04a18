#pragma once
// The program's file services: DOS results for renaming, deleting, testing a drive, the
// program's own path, and a short delay. Every failure comes back as a number, never a prompt.
// Names are DOS paths of the view given, relative ones from its current drive and directory.
#include <string>
#include <string_view>

#include "msdos/clock.h"
#include "msdos/dos_view.h"
#include "msdos/host_file.h"

namespace qv {

// 0 success; 2 empty name or file not found; other DOS error numbers (3, 5, 15, 17);
// 19 + n for device error n (19 write-protected, 21 not ready, 31 general failure).
// Names are used whole, however long; a rename never replaces an existing file (5).
int RenameFile(const msdos::DosView& dos, std::string_view oldName, std::string_view newName, int& code);
int DeleteFile(const msdos::DosView& dos, std::string_view name, int& code);

// The same for a file as a list showed it, found by its host name in its host directory alone:
// one that has gone gives 2 and no other file is touched. A rename takes a bare new name in the
// file's own directory; a move keeps the name.
int DeleteFile(const msdos::HostFile& file, int& code);
int RenameFile(const msdos::DosView& dos, const msdos::HostFile& file, std::string_view newName, int& code);
int MoveFile(const msdos::DosView& dos, const msdos::HostFile& file, std::string_view directory, int& code);
// A rename to a host name, case and all (see msdos::renameToHostName).
int RenameToHostName(const msdos::HostFile& file, std::string_view hostName, int& code);

// 0 readable, 3 invalid drive, 2 not ready, 1 any other error. Only the first character of the
// drive text counts; an empty text tests the current drive.
int TestDrive(const msdos::DosView& dos, std::string_view driveText);

// Overwrites the first characters of dest (80 blanks from the caller) with the program's full
// path (programPath, as main found it), a to z upper-cased, and sets length. Never writes past
// dest's length: a longer path is refused (length 0, dest unchanged), since a cut path would
// name another directory.
void GetProgramPath(const std::string& programPath, std::string& dest, int& length);

// Waits (count + 1) blocks of 25 display scan lines (about 0.9 ms a block), sleeping on the
// clock; 0 (or less) returns at once.
void RetraceDelay(msdos::Clock& clock, int count);

}  // namespace qv
