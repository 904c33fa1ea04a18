// The order every list shows, checked against a plain comparison sort of the same names: CP850
// upper case first, then the names' own bytes. Directories of many names take the fast sort's
// every path (keys that differ in their first byte or only in their last, equal keys, names
// longer than a key, a listing large enough to be sorted in halves), which a few names never
// reach.
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <random>
#include <set>

#include "msdos/cp850.h"
#include "msdos/host_dir.h"
#include "msdos/name_order.h"

namespace {

struct Shape {
    const char* label;
    std::vector<std::string> starts;  // each name is one of these and a random tail
    int tailLength;
    const char* tailLetters;
    int count;
};

// Distinct names of the shape, from a fixed seed.
std::vector<std::string> namesOf(const Shape& s) {
    std::mt19937 random(12345);
    const std::string letters = s.tailLetters;
    std::set<std::string> names;
    for (int tries = 0; static_cast<int>(names.size()) < s.count && tries < 100 * s.count; ++tries) {
        std::string name = s.starts[random() % s.starts.size()];
        const int length = 1 + static_cast<int>(random() % static_cast<unsigned>(s.tailLength));
        for (int k = 0; k < length; ++k) name += letters[random() % letters.size()];
        names.insert(name);
    }
    std::vector<std::string> shuffled(names.begin(), names.end());
    std::shuffle(shuffled.begin(), shuffled.end(), random);
    return shuffled;
}

class NameOrder : public testing::TestWithParam<Shape> {};

TEST_P(NameOrder, IsTheOrderOfAComparisonSortAndFindsEveryTwin) {
    const std::vector<std::string> names = namesOf(GetParam());
    ASSERT_EQ(static_cast<int>(names.size()), GetParam().count);
    msdos::HostListing listing;
    for (const std::string& name : names) listing.add(name, 8);
    const auto dos = [&](std::uint32_t i) { return listing[i].dosName; };

    std::vector<std::uint32_t> expected(listing.size());
    std::iota(expected.begin(), expected.end(), 0u);
    std::sort(expected.begin(), expected.end(), [&](std::uint32_t a, std::uint32_t b) {
        const int c = msdos::compareIgnoringCase(dos(a), dos(b));
        return c != 0 ? c < 0 : dos(a) < dos(b);
    });
    std::vector<bool> expectedTwins(listing.size());
    for (std::size_t k = 1; k < expected.size(); ++k)
        if (msdos::equalIgnoringCase(dos(expected[k - 1]), dos(expected[k])))
            expectedTwins[expected[k - 1]] = expectedTwins[expected[k]] = true;

    std::vector<bool> twins;
    EXPECT_EQ(msdos::nameOrder(listing, twins), expected);
    EXPECT_EQ(twins, expectedTwins);
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, NameOrder,
    testing::Values(
        // Keys differ from the first character on, in both cases and beyond ASCII.
        Shape{"MixedLetters", {""}, 12, "aAbBzZ09._~`@[{\x82\x90\xe9", 5000},
        // One long start for all: the key begins after it.
        Shape{"SharedStart", {"a long shared start of a name "}, 10, "aZ09", 3000},
        // Many names alike in their first eight characters after a common start.
        Shape{"EqualKeys", {"track01_", "TRACK01_", "Track01_x"}, 6, "aAbB", 3000},
        // Names that differ only in their last character, at every length up to past a key.
        Shape{"LastCharacter", {"", "0", "00", "000", "0000", "00000", "000000", "0000000"}, 3, "09aA", 300},
        // Case twins everywhere.
        Shape{"Twins", {"song"}, 10, "aA", 800},
        // A directory large enough to be sorted in two halves (of an odd count, so they differ),
        // with many names alike in their key.
        Shape{"LargeInHalves", {"", "track01_", "Track01_x"}, 9, "aAbZ09", 270001}),
    [](const testing::TestParamInfo<Shape>& info) { return std::string(info.param.label); });

}  // namespace
