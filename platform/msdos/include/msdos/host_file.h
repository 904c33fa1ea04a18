#pragma once
// A file as a list showed it: the host directory the list was read from and the bytes of the
// file's name there. The operations on a shown file take it, never the shown name looked up
// again, so they act on that file or, when it has gone, on none.
#include <string>
#include <string_view>

#include "msdos/dos_path.h"

namespace msdos {

struct HostFile {
    std::string dir;
    std::string name;
    std::string path() const { return hostJoin(dir, name); }
    // The file at an absolute host path, as path() gives it.
    static HostFile at(std::string_view path) {
        const std::size_t slash = path.rfind('/');
        if (slash == std::string_view::npos) return {std::string(), std::string(path)};
        return {std::string(path.substr(0, slash == 0 ? 1 : slash)), std::string(path.substr(slash + 1))};
    }
    bool operator==(const HostFile&) const = default;
};

}  // namespace msdos
