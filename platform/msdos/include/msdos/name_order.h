#pragma once
// The order of a directory's names that every list shows: CP850 upper case, then a name's own
// bytes for names equal in upper case.
#include <cstdint>
#include <vector>

#include "msdos/dos_view.h"

namespace msdos {

// The entries `picked` (indices into `names`) in that order.
std::vector<std::uint32_t> nameOrder(const DirNames& names, std::vector<std::uint32_t> picked);

}  // namespace msdos
