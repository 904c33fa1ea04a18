#include "GLOBAL/global.h"

namespace qv {

// A root ("C:\") already ends in a backslash; a deeper directory list path never does.
std::string WithBackslash(const std::string& path) {
    return path.size() > 3 ? path + "\\" : path;
}

msdos::PlayerLine PlayerLineFor(const std::string& program, const std::string& directory,
                                const std::string& fileName, const std::string& switches) {
    return {program, WithBackslash(directory) + fileName, switches};
}

}  // namespace qv
