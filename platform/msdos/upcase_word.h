#pragma once
// Eight CP850 codes of a name at a time, for the sort's passes over every name of a large
// directory: a name's bytes read as one word and put in upper case in a few operations rather
// than a table look-up each.
#include <cstdint>
#include <cstring>
#include <string_view>

#include "msdos/cp850.h"

namespace msdos {

// The eight codes from `at` as one little-endian word (the first code in the low byte), zeros
// past the end: no name holds a NUL, so the zeros stand for "no more". A short end is gathered
// byte by byte in a register, since a short copy to memory read back whole would stall.
inline std::uint64_t codesAt(std::string_view text, std::size_t at) {
    std::uint64_t w = 0;
    if (at + 8 <= text.size()) {
        std::memcpy(&w, text.data() + at, 8);
        return w;
    }
    for (std::size_t k = at; k < text.size(); ++k)
        w |= std::uint64_t{static_cast<std::uint8_t>(text[k])} << (8 * (k - at));
    return w;
}

// Eight codes in upper case. Below 0x80 only a to z change, so a word without a high bit is done
// on all eight bytes at once (a byte plus 0x80 - c has its high bit set from c on, and no byte
// carries into the next); any other word goes through the table.
inline std::uint64_t upcaseWord(std::uint64_t w) {
    constexpr std::uint64_t kOnes = 0x0101010101010101ull;
    constexpr std::uint64_t kHighBits = 0x8080808080808080ull;
    if ((w & kHighBits) == 0) {
        const std::uint64_t fromA = (w + (0x80 - 'a') * kOnes) & kHighBits;
        const std::uint64_t pastZ = (w + (0x80 - 'z' - 1) * kOnes) & kHighBits;
        return w ^ ((fromA & ~pastZ) >> 2);  // 0x80 >> 2 is the case bit, 0x20
    }
    std::uint64_t out = 0;
    for (int b = 0; b < 64; b += 8) out |= std::uint64_t{upcase(static_cast<std::uint8_t>(w >> b))} << b;
    return out;
}

}  // namespace msdos
