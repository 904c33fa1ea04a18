/*
 * Lowers and compares names, folding only A to Z; other bytes must match exactly.
 */
#include "toolkit/names.h"

#include <algorithm>

namespace tk {

namespace {
char lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }
}  // namespace

std::string lowerName(std::string_view name) {
    std::string s(name);
    for (char& c : s) c = lower(c);
    return s;
}

bool sameName(std::string_view a, std::string_view b) {
    // Different lengths settle it without looking at the characters.
    return a.size() == b.size() && compareNames(a, b) == 0;
}

// Bytes compare as unsigned, as std::string's own order does.
int compareNames(std::string_view a, std::string_view b) {
    const std::size_t n = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < n; ++i) {
        const auto x = static_cast<unsigned char>(lower(a[i])), y = static_cast<unsigned char>(lower(b[i]));
        if (x != y) return x < y ? -1 : 1;
    }
    // When one name begins the other, the shorter sorts first: "list" comes before "List1".
    return a.size() < b.size() ? -1 : (a.size() > b.size() ? 1 : 0);
}

}  // namespace tk
