/*
 * Upper-cases one character code by the CP850 rule of msdos.
 */
#include "letter_case.h"

#include "msdos/cp850.h"

namespace tk {

std::uint8_t upperLetter(std::uint8_t code) { return msdos::upcase(code); }

}  // namespace tk
