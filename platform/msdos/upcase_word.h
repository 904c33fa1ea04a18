#pragma once
// Eight CP850 codes of a name at a time, for the sort's passes over every name of a large
// directory: a name's bytes read as one word, and that word in upper case.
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

// Eight codes in upper case, each through the table. A branch that did a word without a high bit
// in a few operations on all eight bytes at once measured no gain (bench_file_list_bench,
// Release, 100,000 names: the load 1.03-1.07x the getdents64 floor without it, 1.00-1.08x with
// it), so it went.
inline std::uint64_t upcaseWord(std::uint64_t w) {
    std::uint64_t out = 0;
    for (int b = 0; b < 64; b += 8) out |= std::uint64_t{upcase(static_cast<std::uint8_t>(w >> b))} << b;
    return out;
}

}  // namespace msdos
