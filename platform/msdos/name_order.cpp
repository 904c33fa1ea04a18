#include "msdos/name_order.h"

#include <algorithm>
#include <array>
#include <bit>
#include <functional>
#include <numeric>
#include <span>
#include <utility>

#include "msdos/cp850.h"
#include "upcase_word.h"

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

// Two names from `from` on, eight characters at a time in upper case: as compareIgnoringCase
// orders them, at a fraction of its cost, which counts in a directory of many names alike at
// their start (a temporary directory's, with a hundred names of one program's pattern).
int compareFrom(std::string_view a, std::string_view b, std::size_t from) {
    for (std::size_t at = from; at < std::max(a.size(), b.size()); at += 8) {
        const std::uint64_t ka = keyAt(a, at), kb = keyAt(b, at);
        if (ka != kb) return ka < kb ? -1 : 1;
    }
    return 0;
}

// Each name's key in as few bits as the names need, with its index below it in the same word:
// a position (of the eight characters after the shared start) where the names show k different
// characters takes the bits of k - 1, each character by its rank there, so the words compare as
// the characters do. Positions are taken from the first while the word has room; names alike in
// all of them are compared on the rest. One word per name and one copy for the sort hold a third
// less than keys and indices moved side by side, and a key of few bits takes few passes.
struct PackedKeys {
    std::vector<std::uint64_t> words;  // key << indexBits | index
    int indexBits = 0;
    int keyBits = 0;
    std::size_t keyChars = 0;  // the positions the key holds
};

unsigned charAt(std::uint64_t key, std::size_t position) { return key >> (8 * (7 - position)) & 0xFF; }

PackedKeys packKeys(std::vector<std::uint64_t> keys) {
    std::array<std::array<std::uint8_t, 256>, 8> seen{};
    for (std::uint64_t k : keys)
        for (std::size_t p = 0; p < 8; ++p) seen[p][charAt(k, p)] = 1;
    PackedKeys packed;
    packed.indexBits = std::bit_width(keys.size() - 1);
    std::array<std::array<std::uint8_t, 256>, 8> rank{};
    std::array<int, 8> bits{};
    int used = packed.indexBits;
    for (std::size_t p = 0; p < 8; ++p) {
        unsigned shown = 0;
        for (unsigned c = 0; c < 256; ++c) rank[p][c] = static_cast<std::uint8_t>(seen[p][c] ? shown++ : 0);
        bits[p] = std::bit_width(shown - 1);
        if (used + bits[p] > 64) break;
        used += bits[p];
        packed.keyChars = p + 1;
    }
    packed.keyBits = used - packed.indexBits;
    packed.words = std::move(keys);
    for (std::size_t k = 0; k < packed.words.size(); ++k) {
        std::uint64_t key = 0;
        for (std::size_t p = 0; p < packed.keyChars; ++p) key = key << bits[p] | rank[p][charAt(packed.words[k], p)];
        packed.words[k] = packed.indexBits == 0 ? key : key << packed.indexBits | k;
    }
    return packed;
}

// A stable counting pass for each eight bits of the key, the least significant first, from one
// buffer of n words into the other and back; bits that all keys share need no pass. True when
// the sorted words end in `to`.
// Measured gain (bench_file_list_bench, Release, 100,000 names, five runs each): the window's
// load takes 24.1 ms (1.00-1.08x the getdents64 floor) against 28.0 ms (1.19-1.22x) with
// std::sort of the same packed words; about 4 ms, 14%.
bool radixPasses(std::uint64_t* from, std::uint64_t* to, std::size_t n, int indexBits, int keyBits) {
    bool inTo = false;
    for (int shift = indexBits; shift < indexBits + keyBits; shift += 8) {
        std::array<std::uint32_t, 257> at{};
        for (std::size_t i = 0; i < n; ++i) ++at[(from[i] >> shift & 0xFF) + 1];
        if (std::find(at.begin() + 1, at.end(), n) != at.end()) continue;
        std::partial_sum(at.begin(), at.end(), at.begin());
        for (std::size_t i = 0; i < n; ++i) to[at[from[i] >> shift & 0xFF]++] = from[i];
        std::swap(from, to);
        inTo = !inTo;
    }
    return inTo;
}

// A large listing's words are sorted in two halves, with a copy of half of them, and the halves
// merged into the order: at a million names the copy of all the words would be 8 MB more at the
// listing's peak. Each half keeps equal keys in the order of their indices, and the merge takes
// the smaller word, so the order is the one a sort of all the words at once gives.
constexpr std::size_t kSortedInHalvesFrom = std::size_t{1} << 18;

// The entries in the order of their keys; `sameKey` is given each run of two or more entries of
// one key as soon as the run is in the order.
std::vector<std::uint32_t> sortPacked(PackedKeys packed, const std::function<void(std::span<std::uint32_t>)>& sameKey) {
    std::vector<std::uint64_t>& words = packed.words;
    const std::size_t n = words.size(), half = n < kSortedInHalvesFrom ? n : n / 2;
    {
        std::vector<std::uint64_t> moved(half == n ? n : n - half);  // the second half is the longer
        const auto sorted = [&](std::size_t start, std::size_t count) {  // true: it ends in `moved`
            return radixPasses(words.data() + start, moved.data(), count, packed.indexBits, packed.keyBits);
        };
        if (half == n) {
            if (sorted(0, n)) words.swap(moved);
        } else {
            for (const auto& [start, count] : {std::pair{std::size_t{0}, half}, std::pair{half, n - half}})
                if (sorted(start, count)) std::copy_n(moved.data(), count, words.data() + start);
        }
    }
    std::vector<std::uint32_t> order(n);
    const std::uint64_t indexMask = (std::uint64_t{1} << packed.indexBits) - 1;
    std::size_t run = 0;
    std::uint64_t runKey = 0;
    const auto put = [&](std::size_t k, std::uint64_t w) {
        order[k] = static_cast<std::uint32_t>(w & indexMask);
        const std::uint64_t key = w >> packed.indexBits;
        if (k > 0 && key == runKey) return;
        if (k - run > 1) sameKey(std::span(order).subspan(run, k - run));
        run = k;
        runKey = key;
    };
    if (half == n) {
        for (std::size_t k = 0; k < n; ++k) put(k, words[k]);
    } else {
        for (std::size_t k = 0, a = 0, b = half; k < n; ++k)
            put(k, b == n || (a < half && words[a] < words[b]) ? words[a++] : words[b++]);
    }
    if (n - run > 1) sameKey(std::span(order).subspan(run, n - run));
    return order;
}

// The entries in name order. The packed keys order most of them; names with equal keys are
// compared on the rest. Names equal ignoring case have equal keys and stand side by side once
// their run is sorted: `twins` marks them.
std::vector<std::uint32_t> sortedEntries(const ListingNames& names, std::vector<bool>& twins) {
    if (names.size() == 0) return {};
    const std::size_t from = sharedPrefix(names);
    std::vector<std::uint64_t> keys;
    keys.reserve(names.size());
    for (std::size_t k = 0; k < names.size(); ++k) keys.push_back(keyAt(names[k], from));
    PackedKeys packed = packKeys(std::move(keys));
    const std::size_t restFrom = from + packed.keyChars;
    const auto before = [&](std::uint32_t a, std::uint32_t b) {
        const int byRest = compareFrom(names[a], names[b], restFrom);
        return byRest != 0 ? byRest < 0 : names[a] < names[b];
    };
    std::vector<std::uint32_t> order = sortPacked(std::move(packed), [&](std::span<std::uint32_t> run) {
        std::sort(run.begin(), run.end(), before);
        for (std::size_t k = 1; k < run.size(); ++k)
            if (equalIgnoringCase(names[run[k - 1]], names[run[k]])) twins[run[k - 1]] = twins[run[k]] = true;
    });
    return order;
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
