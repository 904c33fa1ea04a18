#include "msdos/command_line_dir.h"

#include <sys/stat.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <memory>

#include "msdos/cp850.h"
#include "msdos/dos_path.h"
#include "msdos/dos_view.h"

namespace msdos {

namespace {

// The typed text is the terminal's UTF-8; the DOS view's names are CP850.
Result<std::string, HostError> dosDir(const DosView& dos, std::string_view arg) {
    const auto cp850 = utf8ToCp850(arg);
    if (!cp850) return hostError(ENOENT);
    const auto found = dos.resolve(*cp850);
    if (!found || !found->exists) return hostError(ENOENT);
    struct stat st {};
    if (stat(found->host().c_str(), &st) != 0) return hostError(errno);
    if (!S_ISDIR(st.st_mode)) return hostError(ENOTDIR);
    return found->dosPath;
}

// realpath takes "..", "." and links as the kernel does, and a relative path from the working
// directory.
Result<std::string, HostError> hostDir(const DosView& dos, std::string_view arg) {
    const std::unique_ptr<char, decltype(&std::free)> real(realpath(std::string(arg).c_str(), nullptr), &std::free);
    if (!real) return hostError(errno);
    struct stat st {};
    if (stat(real.get(), &st) != 0) return hostError(errno);
    if (!S_ISDIR(st.st_mode)) return hostError(ENOTDIR);
    auto shown = dos.toDos(real.get());
    if (!shown) return HostError{ENODEV, "no drive shows it"};
    return *shown;
}

}  // namespace

Result<std::string, HostError> commandLineDir(const DosView& dos, std::string_view arg) {
    if (arg.empty()) return hostError(ENOENT);
    const char drive = pathDrive(arg);
    return drive >= 'A' && drive <= 'Z' ? dosDir(dos, arg) : hostDir(dos, arg);
}

}  // namespace msdos
