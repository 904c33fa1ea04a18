/*
 * Finds the running program's own file through the /proc/self/exe link, and derives from it a DOS
 * path and two host directories.
 */
#include "msdos/program_path.h"

#include <unistd.h>

#include "msdos/dos_view.h"

namespace msdos {

namespace {

std::string hostProgramPath() {
    std::string buf(4096, '\0');
    ssize_t n = readlink("/proc/self/exe", buf.data(), buf.size());
    if (n <= 0) return {};
    buf.resize(static_cast<std::size_t>(n));
    return buf;
}

}  // namespace

std::string programPath(const DosView& dos) { return dos.toDos(hostProgramPath()).value_or(""); }

std::vector<std::string> hostProgramDirs() {
    const std::string path = hostProgramPath();
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) return {};
    const std::string dir = path.substr(0, slash ? slash : 1);
    // For /usr/bin/qv this gives /usr/bin and /usr/lib/qv; for /qv, straight under the root, / and
    // /lib/qv.
    const std::string prefix = path.substr(0, path.rfind('/', slash ? slash - 1 : 0));
    return {dir, prefix + "/lib/" + path.substr(slash + 1)};
}

}  // namespace msdos
