#pragma once
// File operations with DOS results. Names are DOS paths (full or relative to the current drive
// and directory of the view given), used whole: never cut short.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "msdos/dos_error.h"
#include "msdos/host_file.h"

namespace msdos {

class DosView;

// Renames or moves a file. Never replaces an existing file: a target that exists (also one that
// matches another file ignoring case) gives 5; a rename that only changes the letter case of the
// same file is allowed. A new name that is the file's own DOS name keeps its host name, so a
// file shown by an alias moves without taking the alias. Across host file systems: 17, nothing
// changed. Empty name: 2.
DosError renameFile(const DosView& dos, std::string_view oldName, std::string_view newName);

// Deletes a file. A read-only file (no write bit in its mode) gives 5 and stays. Empty name: 2.
DosError deleteFile(const DosView& dos, std::string_view name);

// The same for a file that a list showed, found by its host name in its host directory alone: a
// file that has gone (or whose directory has) gives 2 and no other file is touched.
DosError deleteFile(const HostFile& file);
// newName is a bare DOS name, given in the file's own directory.
DosError renameFile(const DosView& dos, const HostFile& file, std::string_view newName);
// The same with a host name as the new name, the bytes the host is to keep, case and all.
// Refused with 3: an empty name, "." or "..", one longer than 255 bytes, or one that holds "/"
// or a control character. Refused with 5: a name another entry of the directory has, or has in
// another case. The file's own name in another case is a rename.
DosError renameToHostName(const HostFile& file, std::string_view hostName);
// Into a DOS directory of the same drive, keeping the file's host name.
DosError moveFile(const DosView& dos, const HostFile& file, std::string_view dosDir);
// Whether the file is still there.
bool isThere(const HostFile& file);

// Which directory stands at a host path (its device and inode), or nullopt when none does: a list
// keeps it with what it read, to tell when another directory has taken the path since.
struct DirIdentity {
    std::uint64_t device = 0, inode = 0;
    bool operator==(const DirIdentity&) const = default;
};
std::optional<DirIdentity> dirIdentity(const std::string& hostDir);

// Asks for a drive's current directory, as DOS function 47h does: 0, 15 invalid drive,
// 21 not ready, or a device error 19 + n. Letter 0 means the current drive.
DosError queryDriveDir(const DosView& dos, char letter);

}  // namespace msdos
