#pragma once
// Small files of the program's own beside DULVO.CFG (quorvane.ini, the JukeBox's JUKEBOX.M3U),
// read whole and written whole. A write replaces the file in one step, so a reader, another
// copy of the program or a crash sees the old file or the new one, never a part of either.
#include <cstddef>
#include <string>
#include <string_view>

#include "msdos/host_error.h"
#include "msdos/result.h"

namespace msdos {

// The bytes of the file at a host path. ENOENT when there is none; EISDIR for a directory and
// EINVAL for anything else that is not a regular file; EFBIG when it holds more than `most`
// bytes (nothing of it is read then).
Result<std::string, HostError> readWholeFile(const std::string& path, std::size_t most);

// Replaces the file at a host path with `text`: written to a new file in the same directory,
// flushed to the disk, then renamed over the old one, and the directory flushed too. A symbolic
// link is followed, so the file it names is replaced and the link stays. The new file has the old
// one's permissions (0666 less the umask when there was none). Refused, with the old file left as
// it was: a directory or other non-regular file (EISDIR, EINVAL), and a file without write
// permission for the user, read-only to its owner even for root (EACCES). On any failure the
// temporary file is removed.
HostError writeFileAtomically(const std::string& path, std::string_view text);

}  // namespace msdos
