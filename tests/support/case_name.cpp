#include "support/case_name.h"

namespace qvtest {

namespace {

bool letterOrDigit(unsigned char c) {
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

bool printable(unsigned char c) { return c >= 0x20 && c < 0x7F; }

}  // namespace

std::string byteName(unsigned char c) {
    static const char hex[] = "0123456789ABCDEF";
    if (letterOrDigit(c)) return std::string(1, static_cast<char>(c));
    return {'x', hex[c >> 4], hex[c & 15]};
}

std::string caseName(std::string_view text) {
    std::string name;
    bool gap = false;  // something other than a letter or digit since the last word
    for (unsigned char c : text) {
        if (printable(c) && !letterOrDigit(c)) {
            gap = true;
            continue;
        }
        // A byte outside printable ASCII is a word of its own.
        const bool word = !letterOrDigit(c);
        if ((gap || word) && !name.empty()) name += '_';
        name += byteName(c);
        gap = word;
    }
    return name.empty() ? "empty" : name;
}

}  // namespace qvtest
