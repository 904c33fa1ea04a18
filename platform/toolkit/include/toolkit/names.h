#pragma once
// Control and window names ignore case (ASCII letters only: names come from the descriptions, never from the user).
#include <string>
#include <string_view>

namespace tk {

std::string lowerName(std::string_view name);
bool sameName(std::string_view a, std::string_view b);
// Negative, zero or positive as a orders before, with or after b, ignoring case.
int compareNames(std::string_view a, std::string_view b);

// Orders a map's names ignoring case, so that a name is looked up as it is given, without making
// a lower-case copy of it first.
struct NameLess {
    using is_transparent = void;
    bool operator()(std::string_view a, std::string_view b) const { return compareNames(a, b) < 0; }
};

}  // namespace tk
