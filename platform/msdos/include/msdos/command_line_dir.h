#pragma once
// A directory named on the program's command line, as a user types it in a Linux shell.
#include <string>
#include <string_view>

#include "msdos/host_error.h"
#include "msdos/result.h"

namespace msdos {

class DosView;

// The full DOS path of the directory that arg names: a DOS path ("C:\HOME\ANN\MUSIC", any
// case, the drive letter first) or a host path, absolute or relative to the working directory.
// A HostError when it names no directory that a drive of dos shows: its reason is what the
// message says ("No such file or directory", "Not a directory", "no drive shows it", ...).
Result<std::string, HostError> commandLineDir(const DosView& dos, std::string_view arg);

}  // namespace msdos
