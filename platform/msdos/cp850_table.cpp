/*
 * Builds the mappings between the 256 CP850 codes and Unicode, in both directions, by asking iconv
 * about one byte at a time. The table is made at the first call of get() and shared from then on;
 * if the constructor throws, the next call tries again.
 */
#include "msdos/cp850_table.h"

#include <iconv.h>

#include <algorithm>
#include <stdexcept>

namespace msdos {

const Cp850Table& Cp850Table::get() {
    static const Cp850Table table;
    return table;
}

Cp850Table::Cp850Table() {
    iconv_t cd = iconv_open("UTF-32LE", "CP850");
    if (cd == reinterpret_cast<iconv_t>(-1)) throw std::runtime_error("iconv has no CP850");
    std::array<bool, 256> known{};
    for (int c = 0; c < 256; ++c) {
        char in = static_cast<char>(c);
        unsigned char out[4] = {};
        char* inp = &in;
        char* outp = reinterpret_cast<char*>(out);
        size_t inLeft = 1, outLeft = sizeof out;
        if (iconv(cd, &inp, &inLeft, &outp, &outLeft) == static_cast<size_t>(-1)) continue;
        // UTF-32LE puts the low byte first: E9 00 00 00 becomes 0xE9.
        unicode_[c] = out[0] | out[1] << 8 | out[2] << 16 | static_cast<char32_t>(out[3]) << 24;
        known[c] = true;
    }
    iconv_close(cd);
    // The extra element gives the largest character an index of its own.
    codes_.assign(*std::max_element(unicode_.begin(), unicode_.end()) + 1, kNone);
    for (int c = 255; c >= 0; --c)  // of two codes for one character, the lower is its code
        if (known[c]) codes_[unicode_[c]] = static_cast<std::uint16_t>(c);
}

}  // namespace msdos
