#include "msdos/wildcard.h"

#include <cstdint>
#include <utility>

#include "msdos/cp850.h"

namespace msdos {

namespace {

// The pattern is in upper case already.
bool sameLetter(char upper, char c) { return upper == static_cast<char>(upcase(static_cast<std::uint8_t>(c))); }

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

bool endsWith(std::string_view name, std::string_view upperTail) {
    if (name.size() < upperTail.size()) return false;
    name.remove_prefix(name.size() - upperTail.size());
    for (std::size_t i = 0; i < name.size(); ++i)
        if (!sameLetter(upperTail[i], name[i])) return false;
    return true;
}

std::string_view trimmed(std::string_view s) {
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    return s;
}

// A star, then a tail without wildcards that does not end in "." (which would ask for no dot).
bool plainSuffix(std::string_view one) {
    return one.size() > 1 && one.front() == '*' && one.find_first_of("*?", 1) == std::string_view::npos &&
           one.back() != '.';
}

}  // namespace

Wildcard::Wildcard(std::string_view pattern) {
    while (true) {
        std::size_t semi = pattern.find(';');
        std::string one = upcase(trimmed(pattern.substr(0, semi)));
        if (one == "*" || one == "*.*") ones_.push_back({"", Form::Every});
        else if (plainSuffix(one)) ones_.push_back({one.substr(1), Form::Suffix});
        else if (!one.empty()) ones_.push_back({std::move(one), Form::General});
        if (semi == std::string_view::npos) return;
        pattern.remove_prefix(semi + 1);
    }
}

bool Wildcard::matches(std::string_view name) const {
    for (const One& o : ones_) {
        if (o.form == Form::Every) return true;
        if (o.form == Form::Suffix ? endsWith(name, o.text) : matchOne(o.text, name)) return true;
    }
    return false;
}

}  // namespace msdos
