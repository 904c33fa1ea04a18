#include "msdos/name_order.h"

#include <algorithm>
#include <array>
#include <bit>
#include <numeric>
#include <span>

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
    std::uint64_t key(std::size_t k) const { return words[k] >> indexBits; }
    std::uint32_t index(std::size_t k) const {
        return static_cast<std::uint32_t>(words[k] & ((std::uint64_t{1} << indexBits) - 1));
    }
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

// The words sorted where they lie, eight bits at a time from the most significant one used, each
// bucket of a pass on its own below it; a small bucket goes to std::sort. Every word is unique
// (the index is in it), so the order is the words' whole order, the one a stable sort by the key
// alone gives. In place, the sort needs no copy of the words: at a million names that is 8 MB
// less at the listing's peak, for more time (a million names ordered in 25 ms against 19 ms).
constexpr std::size_t kSortedByCompare = 64;

void sortBucket(std::span<std::uint64_t> words, int shift) {
    if (words.size() <= kSortedByCompare) {
        std::sort(words.begin(), words.end());
        return;
    }
    std::array<std::size_t, 256> count{};
    for (std::uint64_t w : words) ++count[w >> shift & 0xFF];
    std::array<std::size_t, 256> next{}, end{};
    for (std::size_t b = 0, at = 0; b < 256; ++b) {
        next[b] = at;
        at += count[b];
        end[b] = at;
    }
    // Each word goes into its byte's bucket, and the word found there goes on in its place.
    for (std::size_t b = 0; b < 256; ++b)
        while (next[b] < end[b]) {
            std::uint64_t w = words[next[b]];
            for (std::size_t to = w >> shift & 0xFF; to != b; to = w >> shift & 0xFF) std::swap(w, words[next[to]++]);
            words[next[b]++] = w;
        }
    if (shift == 0) return;
    const int lower = std::max(shift - 8, 0);
    for (std::size_t b = 0, from = 0; b < 256; from = end[b], ++b)
        if (end[b] - from > 1) sortBucket(words.subspan(from, end[b] - from), lower);
}

// A stable counting pass for each eight bits of the key, the least significant first; bits
// that all keys share need no pass.
// Measured gain (bench_file_list_bench, Release, 100,000 names, five runs each): the window's
// load takes 24.1 ms (1.00-1.08x the getdents64 floor) against 28.0 ms (1.19-1.22x) with
// std::sort of the same packed words; about 4 ms, 14%.
void sortWithCopy(PackedKeys& packed) {
    std::vector<std::uint64_t>& words = packed.words;
    std::vector<std::uint64_t> moved(words.size());
    for (int shift = packed.indexBits; shift < packed.indexBits + packed.keyBits; shift += 8) {
        std::array<std::uint32_t, 257> at{};
        for (std::uint64_t w : words) ++at[(w >> shift & 0xFF) + 1];
        if (std::find(at.begin() + 1, at.end(), words.size()) != at.end()) continue;
        std::partial_sum(at.begin(), at.end(), at.begin());
        for (std::uint64_t w : words) moved[at[w >> shift & 0xFF]++] = w;
        words.swap(moved);
    }
}

// A copy of a small listing's words is little memory, and its passes the faster sort.
constexpr std::size_t kSortedInPlaceFrom = std::size_t{1} << 18;

void sortPacked(PackedKeys& packed) {
    const int used = packed.indexBits + packed.keyBits;
    if (packed.words.size() < kSortedInPlaceFrom) sortWithCopy(packed);
    else if (used > 0) sortBucket(packed.words, std::max(used - 8, 0));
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
    sortPacked(packed);
    const std::size_t restFrom = from + packed.keyChars;
    const auto before = [&](std::uint32_t a, std::uint32_t b) {
        const int byRest = compareFrom(names[a], names[b], restFrom);
        return byRest != 0 ? byRest < 0 : names[a] < names[b];
    };
    std::vector<std::uint32_t> order(names.size());
    for (std::size_t k = 0; k < order.size(); ++k) order[k] = packed.index(k);
    for (std::size_t run = 0; run < order.size();) {
        std::size_t end = run + 1;
        while (end < order.size() && packed.key(end) == packed.key(run)) ++end;
        if (end - run > 1) {
            std::sort(order.begin() + static_cast<std::ptrdiff_t>(run), order.begin() + static_cast<std::ptrdiff_t>(end),
                      before);
            for (std::size_t k = run + 1; k < end; ++k)
                if (equalIgnoringCase(names[order[k - 1]], names[order[k]])) twins[order[k - 1]] = twins[order[k]] = true;
        }
        run = end;
    }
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
