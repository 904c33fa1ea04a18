#pragma once
// A file as a list showed it: the host directory the list was read from and the bytes of the
// file's name there. The operations on a shown file take it, never the shown name looked up
// again, so they act on that file or, when it has gone, on none.
#include <string>

#include "msdos/dos_path.h"

namespace msdos {

struct HostFile {
    std::string dir;
    std::string name;
    std::string path() const { return hostJoin(dir, name); }
    bool operator==(const HostFile&) const = default;
};

}  // namespace msdos
