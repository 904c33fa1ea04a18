#pragma once
// Control and window names ignore case (ASCII letters only: names come from the descriptions, never from the user).
#include <string>
#include <string_view>

namespace tk {

std::string lowerName(std::string_view name);
bool sameName(std::string_view a, std::string_view b);

}  // namespace tk
