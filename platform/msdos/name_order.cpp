#include "msdos/name_order.h"

#include <algorithm>
#include <array>
#include <numeric>

#include "msdos/cp850.h"

namespace msdos {

namespace {

std::uint8_t upper(char c) { return upcase(static_cast<std::uint8_t>(c)); }

// The names of the picked entries, by their place in the pick.
struct Picked {
    const DirNames& names;
    const std::vector<std::uint32_t>& entries;
    std::size_t size() const { return entries.size(); }
    std::string_view operator[](std::size_t k) const { return names[entries[k]]; }
};

// How many leading characters all names share in upper case.
std::size_t sharedPrefix(const Picked& names) {
    if (names.size() == 0) return 0;
    const std::string_view first = names[0];
    std::size_t shared = first.size();
    for (std::size_t k = 0; k < names.size(); ++k) {
        const std::string_view n = names[k];
        shared = std::min(shared, n.size());
        for (std::size_t i = 0; i < shared; ++i)
            if (upper(n[i]) != upper(first[i])) shared = i;
    }
    return shared;
}

// Eight characters in upper case from `at`, the first the most significant, zeros past the end
// (a name never holds a NUL): keys compare as the texts they stand for.
std::uint64_t keyAt(std::string_view name, std::size_t at) {
    std::uint64_t key = 0;
    for (std::size_t i = at; i < at + 8; ++i)
        key = key << 8 | (i < name.size() ? upper(name[i]) : 0);
    return key;
}

// The indices of keys in key order: a stable counting pass for each byte, the least significant
// first, taking the key bytes' counts from one sweep; a byte that all keys share needs no pass.
std::vector<std::uint32_t> orderOfKeys(const std::vector<std::uint64_t>& keys) {
    std::array<std::array<std::uint32_t, 257>, 8> at{};
    for (std::uint64_t k : keys)
        for (int b = 0; b < 8; ++b) ++at[b][(k >> (8 * b) & 0xFF) + 1];
    std::vector<std::uint32_t> order(keys.size()), moved(keys.size());
    std::iota(order.begin(), order.end(), std::uint32_t{0});
    for (int b = 0; b < 8; ++b) {
        if (std::find(at[b].begin() + 1, at[b].end(), keys.size()) != at[b].end()) continue;
        std::partial_sum(at[b].begin(), at[b].end(), at[b].begin());
        for (std::uint32_t i : order) moved[at[b][keys[i] >> (8 * b) & 0xFF]++] = i;
        order.swap(moved);
    }
    return order;
}

}  // namespace

// A key of the eight characters after the start all names share orders most of them; names with
// equal keys are compared on the rest.
std::vector<std::uint32_t> nameOrder(const DirNames& dirNames, std::vector<std::uint32_t> picked) {
    const Picked names{dirNames, picked};
    const std::size_t from = sharedPrefix(names);
    std::vector<std::uint64_t> keys;
    keys.reserve(names.size());
    for (std::size_t k = 0; k < names.size(); ++k) keys.push_back(keyAt(names[k], from));
    std::vector<std::uint32_t> order = orderOfKeys(keys);
    const auto rest = [&](std::uint32_t k) { return names[k].substr(std::min(names[k].size(), from + 8)); };
    const auto before = [&](std::uint32_t a, std::uint32_t b) {
        const int byRest = compareIgnoringCase(rest(a), rest(b));
        return byRest != 0 ? byRest < 0 : names[a] < names[b];
    };
    for (auto run = order.begin(); run != order.end();) {
        auto end = std::find_if(run, order.end(), [&](std::uint32_t k) { return keys[k] != keys[*run]; });
        std::sort(run, end, before);
        run = end;
    }
    for (std::uint32_t& k : order) k = picked[k];
    return order;
}

}  // namespace msdos
