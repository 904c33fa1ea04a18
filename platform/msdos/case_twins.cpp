#include "case_twins.h"

#include <cstdint>
#include <vector>

#include "msdos/cp850.h"
#include "msdos/host_name.h"
#include "msdos/name_order.h"

namespace msdos {

bool inUpperCase(std::string_view cp850) {
    for (char c : cp850)
        if (upcase(static_cast<std::uint8_t>(c)) != static_cast<std::uint8_t>(c)) return false;
    return true;
}

// Names equal ignoring case stand side by side in the order the lists show, so the sort that
// makes that order finds them too; the order is made again when an alias moves a name.
void aliasCaseTwins(HostListing& listing) {
    std::vector<bool> twin;
    std::vector<std::uint32_t> byName = nameOrder(listing, twin);
    std::vector<std::pair<std::size_t, std::string>> changes;
    for (std::size_t i = 0; i < listing.size(); ++i) {
        const HostListing::Entry e = listing[i];
        if (twin[i] && !inUpperCase(e.dosName)) changes.emplace_back(i, aliasOf(e.hostName));
    }
    if (!changes.empty()) {
        listing.replaceDosNames(changes);
        byName = nameOrder(listing, twin);
    }
    listing.keepByName(std::move(byName));
}

}  // namespace msdos
