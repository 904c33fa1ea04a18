#pragma once
// Host names whose aliases collide, for the tests of DOS names that must stay unique in a
// directory: names of stray UTF-8 continuation bytes (which no character holds, so none converts)
// followed by an extension. The alias's 24-bit hash makes two alike certain among a few thousand.
#include <map>
#include <string>
#include <utility>

#include "msdos/host_name.h"

namespace qvtest {

// The first two such names, in a fixed order of search, that have one alias; empty ones when none
// are found.
inline std::pair<std::string, std::string> collidingNames(const std::string& extension) {
    std::map<std::string, std::string> byAlias;
    for (int a = 0x80; a < 0xC0; ++a)
        for (int b = 0x80; b < 0xC0; ++b)
            for (int c = 0x80; c < 0xC0; ++c) {
                const std::string name = std::string{char(a), char(b), char(c)} + extension;
                auto [at, fresh] = byAlias.emplace(msdos::aliasOf(name), name);
                if (!fresh) return {at->second, name};
            }
    return {};
}

}  // namespace qvtest
