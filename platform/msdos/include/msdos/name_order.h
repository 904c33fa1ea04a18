#pragma once
// The order of a directory's names that every list shows: CP850 upper case, then a name's own
// bytes for names equal in upper case.
#include <cstdint>
#include <vector>

#include "msdos/dos_view.h"

namespace msdos {

// The entries `picked` (indices into `names`) in that order, taken from the order of all of them
// that every listing the DOS view reads keeps (HostListing::byName).
std::vector<std::uint32_t> nameOrder(const DirNames& names, const std::vector<std::uint32_t>& picked);

// All entries of a listing in that order, by their DOS names; `twins` (by entry) marks those
// whose DOS name another entry's equals ignoring case.
std::vector<std::uint32_t> nameOrder(const HostListing& listing, std::vector<bool>& twins);

}  // namespace msdos
