#pragma once
// A directory named on the program's command line, as a user types it in a Linux shell.
#include <optional>
#include <string>
#include <string_view>

namespace msdos {

// The full DOS path of the directory that arg names: a DOS path ("C:\HOME\ANN\MUSIC", any
// case, the drive letter first) or a host path, absolute or relative to the working directory.
// nullopt, with *reason ("No such file or directory", "Not a directory", ...), when it names no
// directory that a drive shows.
std::optional<std::string> commandLineDir(std::string_view arg, std::string* reason);

}  // namespace msdos
