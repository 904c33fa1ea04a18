#include "msdos/case_twins.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <limits>
#include <vector>

#include "msdos/cp850.h"
#include "msdos/host_name.h"

namespace msdos {

namespace {

constexpr std::uint32_t kFree = std::numeric_limits<std::uint32_t>::max();
constexpr std::uint64_t kOnes = 0x0101010101010101ull;
constexpr std::uint64_t kHighBits = 0x8080808080808080ull;

// Eight CP850 codes in upper case. Below 0x80 only a to z change, so a word without a high bit
// is done in a few operations on all eight bytes at once (a byte plus 0x80 - c has its high bit
// set from c on, and no byte carries into the next); any other word goes through the table.
std::uint64_t upperWord(std::uint64_t w) {
    if ((w & kHighBits) == 0) {
        const std::uint64_t fromA = (w + (0x80 - 'a') * kOnes) & kHighBits;
        const std::uint64_t pastZ = (w + (0x80 - 'z' - 1) * kOnes) & kHighBits;
        return w ^ ((fromA & ~pastZ) >> 2);  // 0x80 >> 2 is the case bit, 0x20
    }
    std::uint64_t out = 0;
    for (int b = 0; b < 64; b += 8) out |= std::uint64_t{upcase(static_cast<std::uint8_t>(w >> b))} << b;
    return out;
}

// The name in upper case, eight bytes to a step, mixed into a hash: names equal ignoring case
// hash alike. The last word is filled with zeros, which no name holds.
std::uint64_t caselessHash(std::string_view cp850) {
    constexpr std::uint64_t kMix = 0x9E3779B97F4A7C15ull;
    std::uint64_t h = cp850.size() * kMix;
    for (std::size_t at = 0; at < cp850.size(); at += 8) {
        std::uint64_t w = 0;
        std::memcpy(&w, cp850.data() + at, std::min<std::size_t>(8, cp850.size() - at));
        h = (h ^ upperWord(w)) * kMix;
    }
    return h ^ (h >> 29);
}

// A name's first entry and the hash's high half, so that most names that only share a slot are
// told apart without looking at either name.
struct Slot {
    std::uint32_t entry = kFree;
    std::uint32_t tag = 0;
};

// Which entries share their DOS name, ignoring case, with another entry: one pass over an
// open-addressing table of the first entry of each name, so a large directory costs a hash per name.
std::vector<bool> caseTwins(const HostListing& listing) {
    const std::size_t n = listing.size();
    std::size_t capacity = 16;
    while (capacity < 2 * n) capacity <<= 1;
    std::vector<Slot> slots(capacity);
    std::vector<bool> twin(n);
    for (std::uint32_t i = 0; i < n; ++i) {
        const std::string_view name = listing[i].dosName;
        const std::uint64_t h = caselessHash(name);
        const auto tag = static_cast<std::uint32_t>(h >> 32);
        for (std::size_t s = h & (capacity - 1);; s = (s + 1) & (capacity - 1)) {
            Slot& slot = slots[s];
            if (slot.entry == kFree) {
                slot = {i, tag};
                break;
            }
            if (slot.tag == tag && equalIgnoringCase(listing[slot.entry].dosName, name)) {
                twin[i] = twin[slot.entry] = true;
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
