#pragma once
// Control and window names ignore case (ASCII letters only, as the classic toolkits did).
#include <string>
#include <string_view>

namespace tk {

std::string lowerName(std::string_view name);
bool sameName(std::string_view a, std::string_view b);

}  // namespace tk
