#pragma once
// Host files as a playlist, the JukeBox's kept queue or the command line name them: whether one
// can be given to a player, its absolute path, and the queue file changed by two programs at once.
#include <cstddef>
#include <functional>
#include <optional>
#include <string>

#include "msdos/host_error.h"
#include "msdos/result.h"

namespace msdos {

// Reads the file at the path (nullopt when there is none), makes its new contents from that and
// writes them as writeFileAtomically (msdos/whole_file.h) does, all under an exclusive lock of the directory that holds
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
