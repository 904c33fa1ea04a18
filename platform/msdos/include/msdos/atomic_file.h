#pragma once
// Small host text files that the program reads whole and writes whole: a write never leaves a
// half-written file at the path, whatever happens meanwhile.
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "msdos/host_error.h"
#include "msdos/result.h"

namespace msdos {

// The bytes of a regular file, at most maxBytes of them (EFBIG beyond). Anything but a regular
// file is refused (EINVAL) without being read: a FIFO or a device is never waited on.
Result<std::string, HostError> readWholeFile(const std::string& hostPath, std::size_t maxBytes);

// Writes contents to a temporary file beside the path, flushes it to the disk and renames it over
// the path: the path holds the old file or the new one, never a part. The temporary file is
// removed when anything fails.
HostError writeAtomically(const std::string& hostPath, std::string_view contents);

// Reads the file at the path (nullopt when there is none), makes its new contents from that and
// writes them as writeAtomically does, all under an exclusive lock of the directory that holds
// it: two programs changing the file at once each see the other's change, and none is lost.
HostError rewriteAtomically(const std::string& hostPath, std::size_t maxBytes,
                            const std::function<std::string(const std::optional<std::string>& old)>& make);

// Whether the path names a regular file that a player can be given: not one of the kernel's own
// files under /proc or /sys, which look like files but hold no music.
bool isPlayableFile(const std::string& hostPath);
// Whether the path lies on one of the kernel's own file systems (/proc, /sys).
bool onKernelFiles(const std::string& hostPath);

// A file or directory named on the command line as an absolute host path, "." and ".." taken
// out (a relative name is taken from the working directory); the error when nothing is there.
Result<std::string, HostError> namedHostPath(std::string_view arg);

}  // namespace msdos
