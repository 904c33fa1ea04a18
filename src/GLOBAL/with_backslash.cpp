#include "GLOBAL/global.h"

#include "msdos/file_ops.h"

namespace qv {

// A root ("C:\") already ends in a backslash; a deeper directory list path never does.
std::string WithBackslash(const std::string& path) {
    return path.size() > 3 ? path + "\\" : path;
}

msdos::PlayerLine PlayerLineFor(const std::string& program, const std::string& directory,
                                const std::string& fileName, const std::string& switches,
                                const msdos::HostFile& file) {
    return {program, WithBackslash(directory) + fileName, switches, file.path()};
}

std::optional<std::string> FileGone(const msdos::HostFile& file, const std::string& fileName) {
    if (msdos::isThere(file)) return std::nullopt;
    return fileName + ": file not found";
}

}  // namespace qv
