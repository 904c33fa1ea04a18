#pragma once
// A directory's subdirectories as the DOS view lists them, copied out for comparing (none when
// the directory cannot be listed).
#include <string>
#include <string_view>
#include <vector>

#include "msdos/dos_view.h"

namespace msdostest {

inline std::vector<std::string> subdirectoryNames(const msdos::DosView& dos, std::string_view dosDir) {
    const auto subdirs = dos.subdirectories(dosDir);
    std::vector<std::string> names;
    for (std::size_t k = 0; subdirs && k < subdirs->size(); ++k) names.emplace_back((*subdirs)[k]);
    return names;
}

}  // namespace msdostest
