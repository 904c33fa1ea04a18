#include "msdos/command_line_dir.h"

#include <sys/stat.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "msdos/cp850.h"
#include "msdos/dos_path.h"
#include "msdos/dos_view.h"

namespace msdos {

namespace {

std::optional<std::string> failing(std::string* reason, int err) {
    *reason = std::strerror(err);
    return std::nullopt;
}

// The typed text is the terminal's UTF-8; the DOS view's names are CP850.
std::optional<std::string> dosDir(std::string_view arg, std::string* reason) {
    const auto cp850 = utf8ToCp850(arg);
    if (!cp850) return failing(reason, ENOENT);
    const auto found = dos().resolve(*cp850);
    if (!found || !found->exists) return failing(reason, ENOENT);
    struct stat st {};
    if (stat(found->host().c_str(), &st) != 0) return failing(reason, errno);
    if (!S_ISDIR(st.st_mode)) return failing(reason, ENOTDIR);
    return found->dosPath;
}

// realpath takes "..", "." and links as the kernel does, and a relative path from the working
// directory.
std::optional<std::string> hostDir(std::string_view arg, std::string* reason) {
    const std::unique_ptr<char, decltype(&std::free)> real(realpath(std::string(arg).c_str(), nullptr), &std::free);
    if (!real) return failing(reason, errno);
    struct stat st {};
    if (stat(real.get(), &st) != 0) return failing(reason, errno);
    if (!S_ISDIR(st.st_mode)) return failing(reason, ENOTDIR);
    auto shown = dos().toDos(real.get());
    if (!shown) *reason = "no drive shows it";
    return shown;
}

}  // namespace

std::optional<std::string> commandLineDir(std::string_view arg, std::string* reason) {
    if (arg.empty()) return failing(reason, ENOENT);
    const char drive = pathDrive(arg);
    return drive >= 'A' && drive <= 'Z' ? dosDir(arg, reason) : hostDir(arg, reason);
}

}  // namespace msdos
