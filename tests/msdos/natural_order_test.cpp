// Natural order: runs of digits by value, everything else as the name order has it, and the name
// order between names of equal value.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "msdos/host_dir.h"
#include "msdos/name_order.h"
#include "msdos/natural_order.h"

namespace {

int sign(int v) { return (v > 0) - (v < 0); }

TEST(NaturalOrder, ComparesRunsOfDigitsByValue) {
    const struct {
        const char* a;
        const char* b;
        int expected;
    } cases[] = {
        {"Track 2", "Track 10", -1},
        {"Track 10", "Track 9", 1},
        {"track 2", "TRACK 2", 0},  // case ignored
        {"2", "02", 0},              // equal value: level, the name order decides
        {"0", "000", 0},
        {"a007", "a7", 0},
        {"a007b", "a7c", -1},  // after an equal value the rest decides
        {"a7c", "a007b", 1},
        {"99999999999999999999", "100000000000000000000", -1},  // beyond 64 bits
        {"184467440737095516160", "184467440737095516161", -1},
        {"x0000000000000000000000001", "x2", -1},  // long leading zeros
        {"Disc 1 Track 10", "Disc 1 Track 9", 1},
        {"Disc 2 Track 1", "Disc 10 Track 1", -1},
        {"a1", "ab", -1},  // a digit against a letter: as characters
        {"a_", "a1", 1},
        {"a", "a1", -1},  // a name before its longer twin
        {"\x82t\x82 3", "\x90T\x90 12", -1},  // accented capitals ignored alike
        {"", "", 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(sign(msdos::compareNatural(c.a, c.b)), c.expected) << c.a << " / " << c.b;
        EXPECT_EQ(sign(msdos::compareNatural(c.b, c.a)), -c.expected) << c.b << " / " << c.a;
    }
}

// The names of a listing in the lists' order, natural or not.
std::vector<std::string> ordered(const std::vector<std::string>& names, bool natural) {
    auto listing = std::make_shared<msdos::HostListing>();
    for (const std::string& name : names) listing->add(name, 8);
    std::vector<bool> twins;
    std::vector<std::uint32_t> order = msdos::nameOrder(*listing, twins);
    const msdos::DirNames dirNames(listing);
    if (natural) msdos::makeNatural(dirNames, order);
    std::vector<std::string> out;
    for (std::uint32_t i : order) out.emplace_back(dirNames[i]);
    return out;
}

// The names, made distinct and shuffled, in natural order: the name order stably sorted by the
// comparison.
void ExpectStableSortByValue(std::vector<std::string> names, std::mt19937& random) {
    std::sort(names.begin(), names.end());
    names.erase(std::unique(names.begin(), names.end()), names.end());
    std::shuffle(names.begin(), names.end(), random);
    std::vector<std::string> expected = ordered(names, false);
    std::stable_sort(expected.begin(), expected.end(),
                     [](const std::string& a, const std::string& b) { return msdos::compareNatural(a, b) < 0; });
    EXPECT_EQ(ordered(names, true), expected);
}

TEST(NaturalOrder, OrdersATableOfNames) {
    const std::vector<std::string> names = {
        "Track 10.mod", "Track 2.mod", "track 3.mod", "Track 1.mod", "Track 02.mod", "Track 002.mod",
        "Track.mod",    "alpha",       "Beta",        "a2b",         "A02C",         "a010",
        "a9",           "x100000000000000000000",     "x99999999999999999999",       "x99999999999999999998",
        "Disc 10 Track 1", "Disc 1 Track 10", "Disc 1 Track 9", "Disc 2 Track 1", "0", "00", "song",
    };
    EXPECT_EQ(ordered(names, true), (std::vector<std::string>{
                                        "0", "00",  // equal values in the name order
                                        "a2b", "A02C", "a9", "a010", "alpha", "Beta",
                                        "Disc 1 Track 9", "Disc 1 Track 10", "Disc 2 Track 1", "Disc 10 Track 1",
                                        "song",
                                        "Track 1.mod", "Track 002.mod", "Track 02.mod", "Track 2.mod", "track 3.mod",
                                        "Track 10.mod", "Track.mod",
                                        "x99999999999999999998", "x99999999999999999999", "x100000000000000000000",
                                    }));
}

// Where numbers do not need their value to stand in order, natural order changes nothing.
TEST(NaturalOrder, NamesWithoutDigitsOrOfOneWidthStayInNameOrder) {
    const std::vector<std::string> names = {"Zed", "alpha", "Song 07", "Song 10", "song 01", "b-side"};
    EXPECT_EQ(ordered(names, true), ordered(names, false));
}

// Many names, shuffled, against a stable sort by the comparison from the name order: the
// listing's names are of many shapes, so every group is put in order.
TEST(NaturalOrder, IsAStableSortOfTheNameOrderByValue) {
    std::mt19937 random(2027);
    std::vector<std::string> names;
    for (int i = 0; i < 3000; ++i) {
        const int base = static_cast<int>(random() % 7);
        std::string zeros(random() % 3, '0');
        // Numbers longer than 14 digits, alike in their first 14, and short ones.
        const std::string number =
            base == 6 ? "12345678901234" + std::to_string(random() % 1000) : std::to_string(random() % 400);
        names.push_back((base % 2 ? "Track " : "track ") + zeros + number +
                        (base > 3 ? " part " + std::to_string(random() % 12) : "") + ".MOD");
    }
    ExpectStableSortByValue(names, random);
}

// Names whose numbers all have one width in the same places, the case their letters are in and
// the letters between them differing: the name order stands, and is the natural one.
TEST(NaturalOrder, NumbersOfOneWidthInTheSamePlacesNeedNoSort) {
    std::mt19937 random(7);
    std::vector<std::string> names;
    for (int i = 0; i < 2000; ++i) {
        char name[32];
        std::snprintf(name, sizeof name, "%c%c%c %03u - %02u.mod", "tT"[random() % 2], "rR"[random() % 2],
                      "abcxyz"[random() % 6], static_cast<unsigned>(random() % 1000), static_cast<unsigned>(random() % 100));
        names.push_back(name);
    }
    ExpectStableSortByValue(names, random);
}

}  // namespace
