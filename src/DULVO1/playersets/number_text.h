#pragma once
// The program's text conventions for numbers and padded fields: number-to-text with a blank for
// the sign of 0 and above, text-to-number that reads the number at the start of a text, and
// rounding to the nearest integer with a half going to the even neighbour.
#include <cstdint>
#include <string>
#include <string_view>

namespace qv {

// " 1", " 0", "-1": a blank stands where a minus sign would.
std::string NumberText(long value);

// The number at the start of a text after leading blanks: an optional sign, digits with an
// optional decimal point, an optional exponent (E or D). A text that is no number gives 0.
double TextNumber(std::string_view text);

// The nearest integer; a half goes to the even neighbour (0.5 -> 0, 1.5 -> 2, -2.5 -> -2).
double RoundHalfEven(double x);

// Rounded half to even into a 16-bit integer; beyond its range, the nearest bound.
std::int16_t ToInteger16(double x);

// numerator / denominator rounded half to even (denominator > 0): 165 / 110 -> 2, 55 / 110 -> 0.
std::uint64_t RoundedQuotient(std::uint64_t numerator, std::uint64_t denominator);

// The text without its trailing spaces; leading spaces stay.
std::string TrimRight(std::string_view text);

}  // namespace qv
