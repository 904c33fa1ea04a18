#include "DULVO1/playersets/number_text.h"

#include <cmath>
#include <cstdlib>
#include <limits>

namespace qv {

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

std::size_t skipDigits(std::string_view t, std::size_t at) {
    while (at < t.size() && isDigit(t[at])) ++at;
    return at;
}

// The length of the unsigned number at the start of t (digits, point, digits, exponent), with
// the exponent letter D written as E into out; 0 when t starts with no digit.
std::size_t scanNumber(std::string_view t, std::string& out) {
    std::size_t end = skipDigits(t, 0);
    const std::size_t intDigits = end;
    if (end < t.size() && t[end] == '.') end = skipDigits(t, end + 1);
    if (intDigits == 0 && end <= 1) return 0;
    out.assign(t.substr(0, end));
    if (end < t.size() && (t[end] == 'E' || t[end] == 'e' || t[end] == 'D' || t[end] == 'd')) {
        std::size_t exp = end + 1;
        if (exp < t.size() && (t[exp] == '+' || t[exp] == '-')) ++exp;
        const std::size_t expEnd = skipDigits(t, exp);
        if (expEnd > exp) {
            out += 'e';
            out.append(t.substr(end + 1, expEnd - end - 1));
            end = expEnd;
        }
    }
    return end;
}

}  // namespace

std::string NumberText(long value) {
    std::string text = std::to_string(value);
    if (value >= 0) text.insert(text.begin(), ' ');
    return text;
}

double TextNumber(std::string_view text) {
    std::size_t at = text.find_first_not_of(' ');
    if (at == std::string_view::npos) return 0;
    double sign = 1;
    if (text[at] == '+' || text[at] == '-') {
        sign = text[at] == '-' ? -1 : 1;
        ++at;
    }
    std::string number;
    if (scanNumber(text.substr(at), number) == 0) return 0;
    // strtod rather than from_chars, whose double reader alone ties the program to libm. The text
    // is digits, a point and an exponent by now, and only LC_CTYPE follows the user's locale, so
    // the point is '.'. Out of range it gives infinity or zero (or a denormal), as wanted.
    const double value = std::strtod(number.c_str(), nullptr);
    return sign * value;
}

double RoundHalfEven(double x) {
    const double below = std::floor(x);
    const double fraction = x - below;
    if (fraction > 0.5) return below + 1;
    if (fraction < 0.5) return below;
    const bool even = std::floor(below / 2) * 2 == below;  // exact for every double
    return even ? below : below + 1;
}

std::int16_t ToInteger16(double x) {
    if (std::isnan(x)) return 0;
    const double r = RoundHalfEven(x);
    if (r <= std::numeric_limits<std::int16_t>::min()) return std::numeric_limits<std::int16_t>::min();
    if (r >= std::numeric_limits<std::int16_t>::max()) return std::numeric_limits<std::int16_t>::max();
    return static_cast<std::int16_t>(r);
}

std::uint64_t RoundedQuotient(std::uint64_t numerator, std::uint64_t denominator) {
    const std::uint64_t q = numerator / denominator;
    const std::uint64_t r = numerator % denominator;
    if (r > denominator - r) return q + 1;
    if (r < denominator - r) return q;
    return q % 2 == 0 ? q : q + 1;
}

std::string TrimRight(std::string_view text) {
    const std::size_t end = text.find_last_not_of(' ');
    return std::string(end == std::string_view::npos ? std::string_view{} : text.substr(0, end + 1));
}

}  // namespace qv
