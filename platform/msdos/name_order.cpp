#include "msdos/name_order.h"

#include <algorithm>
#include <array>
#include <bit>
#include <numeric>
#include <span>

#include "msdos/cp850.h"
#include "msdos/upcase_word.h"

namespace msdos {

namespace {

// All entries of a listing by their DOS names.
struct ListingNames {
    const HostListing& listing;
    std::size_t size() const { return listing.size(); }
    std::string_view operator[](std::size_t k) const { return listing[k].dosName; }
};

// How many leading characters all names share in upper case, eight at a time.
std::size_t sharedPrefix(const ListingNames& names) {
    if (names.size() == 0) return 0;
    const std::string_view first = names[0];
    std::vector<std::uint64_t> firstWords;  // the first name's, made once
    for (std::size_t at = 0; at < first.size(); at += 8) firstWords.push_back(upcaseWord(codesAt(first, at)));
    std::size_t shared = first.size();
    for (std::size_t k = 1; k < names.size(); ++k) {
        const std::string_view n = names[k];
        shared = std::min(shared, n.size());
        for (std::size_t at = 0; at < shared; at += 8) {
            const std::uint64_t differ = upcaseWord(codesAt(n, at)) ^ firstWords[at / 8];
            if (differ != 0) {
                shared = std::min(shared, at + static_cast<std::size_t>(std::countr_zero(differ)) / 8);
                break;
            }
        }
    }
    return shared;
}

// Eight characters in upper case from `at`, the first the most significant, zeros past the end
// (a name never holds a NUL): keys compare as the texts they stand for.
std::uint64_t keyAt(std::string_view name, std::size_t at) {
    return __builtin_bswap64(upcaseWord(codesAt(name, at)));
}

// Keys sorted, each beside the index it was given at: a stable counting pass for each byte, the
// least significant first, taking the key bytes' counts from one sweep; a byte that all keys
// share needs no pass. Keys and indices move together, so a pass reads both in a row instead of
// looking each key up at random.
struct SortedKeys {
    std::vector<std::uint64_t> keys;
    std::vector<std::uint32_t> order;
};

SortedKeys sortKeys(std::vector<std::uint64_t> keys) {
    std::array<std::array<std::uint32_t, 257>, 8> at{};
    for (std::uint64_t k : keys)
        for (int b = 0; b < 8; ++b) ++at[b][(k >> (8 * b) & 0xFF) + 1];
    const std::size_t n = keys.size();
    SortedKeys sorted{std::move(keys), std::vector<std::uint32_t>(n)};
    std::iota(sorted.order.begin(), sorted.order.end(), std::uint32_t{0});
    std::vector<std::uint64_t> movedKeys(n);
    std::vector<std::uint32_t> moved(n);
    for (int b = 0; b < 8; ++b) {
        if (std::find(at[b].begin() + 1, at[b].end(), n) != at[b].end()) continue;
        std::partial_sum(at[b].begin(), at[b].end(), at[b].begin());
        for (std::size_t j = 0; j < n; ++j) {
            const std::uint64_t k = sorted.keys[j];
            const std::uint32_t to = at[b][k >> (8 * b) & 0xFF]++;
            movedKeys[to] = k;
            moved[to] = sorted.order[j];
        }
        sorted.keys.swap(movedKeys);
        sorted.order.swap(moved);
    }
    return sorted;
}

// The entries in name order. A key of the eight characters after the start all names share
// orders most of them; names with equal keys are compared on the rest. Names equal ignoring case
// have equal keys and stand side by side once their run is sorted: `twins` marks them.
std::vector<std::uint32_t> sortedEntries(const ListingNames& names, std::vector<bool>& twins) {
    const std::size_t from = sharedPrefix(names);
    std::vector<std::uint64_t> keys;
    keys.reserve(names.size());
    for (std::size_t k = 0; k < names.size(); ++k) keys.push_back(keyAt(names[k], from));
    SortedKeys sorted = sortKeys(std::move(keys));
    const auto rest = [&](std::uint32_t k) { return names[k].substr(std::min(names[k].size(), from + 8)); };
    const auto before = [&](std::uint32_t a, std::uint32_t b) {
        const int byRest = compareIgnoringCase(rest(a), rest(b));
        return byRest != 0 ? byRest < 0 : names[a] < names[b];
    };
    std::vector<std::uint32_t>& order = sorted.order;
    for (std::size_t run = 0; run < order.size();) {
        std::size_t end = run + 1;
        while (end < order.size() && sorted.keys[end] == sorted.keys[run]) ++end;
        if (end - run > 1) {
            std::sort(order.begin() + static_cast<std::ptrdiff_t>(run), order.begin() + static_cast<std::ptrdiff_t>(end),
                      before);
            for (std::size_t k = run + 1; k < end; ++k)
                if (equalIgnoringCase(names[order[k - 1]], names[order[k]])) twins[order[k - 1]] = twins[order[k]] = true;
        }
        run = end;
    }
    return std::move(order);
}

}  // namespace

// The listing keeps the order of all its entries, so a pick of them is taken from it in one pass
// instead of being sorted again.
std::vector<std::uint32_t> nameOrder(const DirNames& names, const std::vector<std::uint32_t>& picked) {
    if (picked.empty()) return {};
    const std::span<const std::uint32_t> all = names.byName();
    if (picked.size() == all.size()) return {all.begin(), all.end()};  // picks are of distinct entries
    std::vector<std::uint8_t> isPicked(names.size());
    for (std::uint32_t i : picked) isPicked[i] = 1;
    std::vector<std::uint32_t> order;
    order.reserve(picked.size());
    for (std::uint32_t i : all)
        if (isPicked[i]) order.push_back(i);
    return order;
}

std::vector<std::uint32_t> nameOrder(const HostListing& listing, std::vector<bool>& twins) {
    twins.assign(listing.size(), false);
    return sortedEntries(ListingNames{listing}, twins);
}

}  // namespace msdos
