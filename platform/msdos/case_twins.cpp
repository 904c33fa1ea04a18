#include "msdos/case_twins.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <vector>

#include "msdos/cp850.h"
#include "msdos/host_name.h"
#include "msdos/upcase_word.h"

namespace msdos {

namespace {

constexpr std::uint32_t kFree = std::numeric_limits<std::uint32_t>::max();

// The name in upper case, eight bytes to a step, mixed into a hash: names equal ignoring case
// hash alike. A product's low bits come from its factors' low bits alone, so the end spreads
// every bit over all of them: names that differ only in a few digits must not share the table's
// low-bit slots.
std::uint64_t caselessHash(std::string_view cp850) {
    constexpr std::uint64_t kMix = 0x9E3779B97F4A7C15ull;
    std::uint64_t h = cp850.size() * kMix;
    for (std::size_t at = 0; at < cp850.size(); at += 8) h = (h ^ upcaseWord(codesAt(cp850, at))) * kMix;
    h = (h ^ (h >> 33)) * 0xFF51AFD7ED558CCDull;
    h = (h ^ (h >> 33)) * 0xC4CEB9FE1A85EC53ull;
    return h ^ (h >> 33);
}

// A name's first entry and the hash's high half, so that most names that only share a slot are
// told apart without looking at either name.
struct Slot {
    std::uint32_t entry = kFree;
    std::uint32_t tag = 0;
};

// Which entries share their DOS name, ignoring case, with another entry: one pass over an
// open-addressing table of the first entry of each name, so a large directory costs a hash per name.
// The table is larger than the caches and its slots are met at random, so each name's slot is
// asked for some names ahead of its turn: the waits for memory overlap instead of adding up.
class TwinTable {
public:
    explicit TwinTable(const HostListing& listing) : listing_(listing), twin_(listing.size()) {
        std::size_t capacity = 16;
        while (capacity < 2 * listing.size()) capacity <<= 1;
        slots_.resize(capacity);
        mask_ = capacity - 1;
    }

    std::vector<bool> twins() && {
        const std::size_t n = listing_.size();
        std::array<std::uint64_t, kAhead> ahead{};
        for (std::size_t i = 0; i < std::min(n, kAhead); ++i) ahead[i] = hashAndPrefetch(i);
        for (std::size_t i = 0; i < n; ++i) {
            const std::uint64_t h = ahead[i % kAhead];
            if (i + kAhead < n) ahead[i % kAhead] = hashAndPrefetch(i + kAhead);
            enter(static_cast<std::uint32_t>(i), h);
        }
        return std::move(twin_);
    }

private:
    static constexpr std::size_t kAhead = 16;

    std::uint64_t hashAndPrefetch(std::size_t i) const {
        const std::uint64_t h = caselessHash(listing_[i].dosName);
        __builtin_prefetch(&slots_[h & mask_]);
        return h;
    }

    void enter(std::uint32_t i, std::uint64_t h) {
        const std::string_view name = listing_[i].dosName;
        const auto tag = static_cast<std::uint32_t>(h >> 32);
        for (std::size_t s = h & mask_;; s = (s + 1) & mask_) {
            Slot& slot = slots_[s];
            if (slot.entry == kFree) {
                slot = {i, tag};
                return;
            }
            if (slot.tag == tag && equalIgnoringCase(listing_[slot.entry].dosName, name)) {
                twin_[i] = twin_[slot.entry] = true;
                return;
            }
        }
    }

    const HostListing& listing_;
    std::vector<Slot> slots_;
    std::size_t mask_ = 0;
    std::vector<bool> twin_;
};

}  // namespace

bool inUpperCase(std::string_view cp850) {
    for (char c : cp850)
        if (upcase(static_cast<std::uint8_t>(c)) != static_cast<std::uint8_t>(c)) return false;
    return true;
}

void aliasCaseTwins(HostListing& listing) {
    const std::vector<bool> twin = TwinTable(listing).twins();
    std::vector<std::pair<std::size_t, std::string>> changes;
    for (std::size_t i = 0; i < listing.size(); ++i) {
        const HostListing::Entry e = listing[i];
        if (twin[i] && !inUpperCase(e.dosName)) changes.emplace_back(i, aliasOf(e.hostName));
    }
    if (!changes.empty()) listing.replaceDosNames(changes);
}

}  // namespace msdos
