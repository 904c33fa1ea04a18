#include "wildcard.h"

#include <cstdint>

#include "cp850.h"

namespace msdos {

namespace {

bool sameLetter(char a, char b) {
    return upcase(static_cast<std::uint8_t>(a)) == upcase(static_cast<std::uint8_t>(b));
}

// "*" and "?" against the whole name, ignoring case; on a mismatch after a star, the star
// takes one more character and the match goes on from there.
bool glob(std::string_view p, std::string_view name) {
    std::size_t pi = 0, ni = 0;
    std::size_t star = std::string_view::npos, resume = 0;
    while (ni < name.size()) {
        if (pi < p.size() && (p[pi] == '?' || (p[pi] != '*' && sameLetter(p[pi], name[ni])))) {
            ++pi;
            ++ni;
        } else if (pi < p.size() && p[pi] == '*') {
            star = pi++;
            resume = ni;
        } else if (star != std::string_view::npos) {
            pi = star + 1;
            ni = ++resume;
        } else {
            return false;
        }
    }
    while (pi < p.size() && p[pi] == '*') ++pi;
    return pi == p.size();
}

// DOS reads a name without a dot as having an empty extension: "SONG.*" and "*.*" match it, and
// a pattern ending in "." matches only such names.
bool matchOne(std::string_view p, std::string_view name) {
    bool dotless = name.find('.') == std::string_view::npos;
    if (p.size() >= 2 && p.substr(p.size() - 2) == ".*" && dotless) return glob(p.substr(0, p.size() - 2), name);
    if (p.back() == '.') return dotless && glob(p.substr(0, p.size() - 1), name);
    return glob(p, name);
}

std::string_view trimmed(std::string_view s) {
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    return s;
}

}  // namespace

bool wildcardMatch(std::string_view pattern, std::string_view name) {
    while (true) {
        std::size_t semi = pattern.find(';');
        std::string_view one = trimmed(pattern.substr(0, semi));
        if (!one.empty() && matchOne(one, name)) return true;
        if (semi == std::string_view::npos) return false;
        pattern.remove_prefix(semi + 1);
    }
}

}  // namespace msdos
