#include "msdos/case_twins.h"

#include <cstdint>
#include <limits>
#include <vector>

#include "msdos/cp850.h"
#include "msdos/host_name.h"

namespace msdos {

namespace {

constexpr std::uint32_t kFree = std::numeric_limits<std::uint32_t>::max();

// FNV-1a over the name in upper case: names equal ignoring case hash alike.
std::uint64_t caselessHash(std::string_view cp850) {
    std::uint64_t h = 14695981039346656037ull;
    for (char c : cp850) h = (h ^ upcase(static_cast<std::uint8_t>(c))) * 1099511628211ull;
    return h;
}

// Which entries share their DOS name, ignoring case, with another entry: one pass over an
// open-addressing table of the first entry of each name, so a large directory costs a hash per name.
std::vector<bool> caseTwins(const HostListing& listing) {
    const std::size_t n = listing.size();
    std::size_t capacity = 16;
    while (capacity < 2 * n) capacity <<= 1;
    std::vector<std::uint32_t> slots(capacity, kFree);
    std::vector<std::uint64_t> hashes(n);
    std::vector<bool> twin(n);
    for (std::uint32_t i = 0; i < n; ++i) {
        const std::string_view name = listing[i].dosName;
        hashes[i] = caselessHash(name);
        for (std::size_t s = hashes[i] & (capacity - 1);; s = (s + 1) & (capacity - 1)) {
            const std::uint32_t first = slots[s];
            if (first == kFree) {
                slots[s] = i;
                break;
            }
            if (hashes[first] == hashes[i] && equalIgnoringCase(listing[first].dosName, name)) {
                twin[i] = twin[first] = true;
                break;
            }
        }
    }
    return twin;
}

}  // namespace

bool inUpperCase(std::string_view cp850) {
    for (char c : cp850)
        if (upcase(static_cast<std::uint8_t>(c)) != static_cast<std::uint8_t>(c)) return false;
    return true;
}

void aliasCaseTwins(HostListing& listing) {
    const std::vector<bool> twin = caseTwins(listing);
    std::vector<std::pair<std::size_t, std::string>> changes;
    for (std::size_t i = 0; i < listing.size(); ++i) {
        const HostListing::Entry e = listing[i];
        if (twin[i] && !inUpperCase(e.dosName)) changes.emplace_back(i, aliasOf(e.hostName));
    }
    if (!changes.empty()) listing.replaceDosNames(changes);
}

}  // namespace msdos
