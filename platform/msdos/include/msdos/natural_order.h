#pragma once
// The natural order of names: the lists' name order, but with runs of digits compared by their
// value ("TRACK 2" before "TRACK 10"); names of equal value ("2", "02") keep the name order
// between them.
#include <cstdint>
#include <string_view>
#include <vector>

#include "msdos/dos_view.h"

namespace msdos {

// Negative, zero or positive as a stands before, level with or after b: characters under the
// upper-case rule, runs of digits by value, whatever their length and leading zeros.
int compareNatural(std::string_view a, std::string_view b);

// Entries of `names` in the lists' name order, rearranged into natural order.
void makeNatural(const DirNames& names, std::vector<std::uint32_t>& order);

}  // namespace msdos
