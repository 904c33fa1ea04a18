#pragma once
// The upper case of a CP850 letter, for the lists' letter jumps and the access keys.
#include <cstdint>

namespace tk {

std::uint8_t upperLetter(std::uint8_t code);

}  // namespace tk
