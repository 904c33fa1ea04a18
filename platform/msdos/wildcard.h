#pragma once
#include <string_view>

namespace msdos {

// DOS wildcard match, ignoring case (CP850 upper-case rule): "*" any run, "?" one character,
// "*.*" every name with or without a dot, "*." names without a dot. Several patterns may be given
// separated by ";" ("*.MOD;*.S3M", spaces around each ignored); a name matching any of them
// matches. An empty pattern matches nothing.
bool wildcardMatch(std::string_view pattern, std::string_view name);

}  // namespace msdos
