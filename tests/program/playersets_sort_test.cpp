// SortPlayerSets against a reference of the right-waits order (the right part of each partition
// waits, the left part goes on, on a stack as deep as it needs) and against std::sort.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <functional>
#include <numeric>
#include <random>
#include <string>
#include <vector>

#include "DULVO1/playersets/player_sets.h"

namespace {

using qv::PlayerSet;
using Sets = std::vector<PlayerSet>;

// The name field as the key: its 20 bytes as unsigned codes.
using Key = std::array<unsigned char, PlayerSet::kNameWidth>;
Key key(const PlayerSet& s) {
    Key k;
    std::copy_n(s.bytes.begin() + PlayerSet::kNameOffset, k.size(), k.begin());
    return k;
}
int compareKeys(const PlayerSet& s, const Key& pivot) {
    const Key k = key(s);
    return std::lexicographical_compare(k.begin(), k.end(), pivot.begin(), pivot.end())   ? -1
           : std::lexicographical_compare(pivot.begin(), pivot.end(), k.begin(), k.end()) ? 1
                                                                                          : 0;
}

// The right-waits order: push i..high, go on with low..j. Returns the deepest stack it needed.
std::size_t referenceSort(Sets& list, int count) {
    std::vector<std::pair<int, int>> pending{{1, count}};
    std::size_t deepest = 1;
    while (!pending.empty()) {
        auto [low, high] = pending.back();
        pending.pop_back();
        while (high > low) {
            int i = low, j = high;
            const int sum = low + high;
            const int mid = sum % 2 == 0 ? sum / 2 : ((sum / 2) % 2 == 0 ? sum / 2 : sum / 2 + 1);
            const Key pivot = key(list[mid - 1]);
            while (i <= j) {
                while (compareKeys(list[i - 1], pivot) < 0) ++i;
                while (compareKeys(list[j - 1], pivot) > 0) --j;
                if (i <= j) std::swap(list[i++ - 1], list[j-- - 1]);
            }
            if (high > i) pending.emplace_back(i, high);
            deepest = std::max(deepest, pending.size());
            high = j;
        }
    }
    return deepest;
}

// Records that differ outside the key, so that any difference in placement shows.
Sets fromNames(const std::vector<std::string>& names) {
    Sets sets(names.size());
    for (std::size_t k = 0; k < names.size(); ++k) {
        sets[k].bytes.fill(' ');
        sets[k].setSetName(names[k]);
        sets[k].setProgram("P" + std::to_string(k));
        sets[k].setIsDefault(static_cast<std::int16_t>(k));
        sets[k].record = k + 1;
    }
    return sets;
}

bool identical(const Sets& a, const Sets& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const PlayerSet& x, const PlayerSet& y) {
        return x.bytes == y.bytes && x.record == y.record;
    });
}

std::vector<Key> keysOf(const Sets& sets) {
    std::vector<Key> keys;
    for (const auto& s : sets) keys.push_back(key(s));
    return keys;
}

std::string numbered(int v) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "N%05d", v);
    return buf;
}

// An input on which the right-waits order keeps a waiting range for every second set: each
// partition's middle set is the second largest of its range and the largest stands last, so the
// right part holds two sets and waits while the left part, two shorter, goes on.
std::vector<std::string> deepStackInput(int n) {
    std::vector<int> idAt(n);
    std::iota(idAt.begin(), idAt.end(), 0);
    std::vector<int> value(n, -1);
    int next = n - 1;
    for (int low = 1, high = n; high - low >= 3; high -= 2) {
        const int sum = low + high;
        const int mid = sum % 2 == 0 ? sum / 2 : ((sum / 2) % 2 == 0 ? sum / 2 : sum / 2 + 1);
        value[idAt[high - 1]] = next--;
        value[idAt[mid - 1]] = next--;
        std::swap(idAt[mid - 1], idAt[high - 2]);  // where the partition puts the pivot
    }
    int low = 0;
    for (int& v : value)
        if (v < 0) v = low++;
    std::vector<std::string> names;
    for (int v : value) names.push_back(numbered(v));
    return names;
}

void expectSameAsReferenceAndStdSort(const std::vector<std::string>& names, const std::string& what) {
    Sets ours = fromNames(names), reference = ours, plain = ours;
    qv::SortPlayerSets(ours, static_cast<int>(ours.size()));
    referenceSort(reference, static_cast<int>(reference.size()));
    std::sort(plain.begin(), plain.end(), [](const PlayerSet& a, const PlayerSet& b) { return a.nameBefore(b); });
    EXPECT_TRUE(identical(ours, reference)) << what;
    EXPECT_EQ(keysOf(ours), keysOf(plain)) << what;
    auto byProgram = [](Sets s) {
        std::sort(s.begin(), s.end(), [](auto& a, auto& b) { return a.record < b.record; });
        return s;
    };
    EXPECT_TRUE(identical(byProgram(ours), fromNames(names))) << what << ": records lost or changed";
}

TEST(SortPlayerSets, NamesSortByCodeWithPrefixesFirst) {
    Sets sets = fromNames({"alpha", "Mod2", "Zeta", "Mod", "mod"});
    qv::SortPlayerSets(sets, 5);
    std::vector<std::string> names;
    for (const auto& s : sets) names.push_back(s.setName());
    EXPECT_EQ(names, (std::vector<std::string>{"Mod", "Mod2", "Zeta", "alpha", "mod"}));
}

TEST(SortPlayerSets, NoSetOrOneSetIsLeftAsItIs) {
    Sets none;
    qv::SortPlayerSets(none, 0);
    EXPECT_TRUE(none.empty());
    Sets one = fromNames({"Only"}), before = one;
    qv::SortPlayerSets(one, 1);
    EXPECT_TRUE(identical(one, before));
}

TEST(SortPlayerSets, SortsOnlyTheFirstCountPositions) {
    Sets sets = fromNames({"c", "b", "a", "0"}), expected = sets;
    qv::SortPlayerSets(sets, 3);
    std::swap(expected[0], expected[2]);
    EXPECT_TRUE(identical(sets, expected));
}

// Every word over three letters up to length 8, and every order of 7 distinct names: the same
// records in the same places as the right-waits order, equal names included.
TEST(SortPlayerSets, SameResultAsTheRightWaitsOrderForEverySmallInput) {
    std::function<void(std::vector<std::string>&, int)> words = [&](std::vector<std::string>& w, int left) {
        expectSameAsReferenceAndStdSort(w, "words of " + std::to_string(w.size()));
        if (left == 0) return;
        for (const char* letter : {"A", "B", "C"}) {
            w.push_back(letter);
            words(w, left - 1);
            w.pop_back();
        }
    };
    std::vector<std::string> w;
    words(w, 8);
    std::vector<std::string> perm{"a", "b", "c", "d", "e", "f", "g"};
    do expectSameAsReferenceAndStdSort(perm, "a permutation");
    while (std::next_permutation(perm.begin(), perm.end()));
}

TEST(SortPlayerSets, TheDeepStackInputNeedsMoreThanThirtyRangesInTheRightWaitsOrder) {
    Sets sets = fromNames(deepStackInput(10000));
    EXPECT_GE(referenceSort(sets, 10000), 10000u / 2 - 2);
}

TEST(SortPlayerSets, TenThousandSetsInUnluckyOrders) {
    constexpr int n = 10000;
    std::mt19937 rng(20240611);
    std::vector<std::string> sorted;
    for (int k = 0; k < n; ++k) sorted.push_back(numbered(k));
    auto reversed = sorted;
    std::reverse(reversed.begin(), reversed.end());
    std::vector<std::string> organ, sawtooth, fewValues, randomNumbers = sorted, randomBytes;
    for (int k = 0; k < n; ++k) {
        organ.push_back(numbered(k < n / 2 ? k : n - k));
        sawtooth.push_back(numbered(k % 100));
        fewValues.push_back(numbered(static_cast<int>(rng() % 3)));
        std::string bytes(rng() % 22, ' ');
        for (char& c : bytes) c = static_cast<char>(rng() % 256);
        randomBytes.push_back(bytes);
    }
    std::shuffle(randomNumbers.begin(), randomNumbers.end(), rng);
    const struct {
        const char* what;
        std::vector<std::string> names;
    } cases[] = {
        {"all names equal", std::vector<std::string>(n, "Same")},
        {"sorted", sorted},
        {"reversed", reversed},
        {"organ pipe", organ},
        {"sawtooth", sawtooth},
        {"three values", fewValues},
        {"random", randomNumbers},
        {"random bytes", randomBytes},
        {"deep stack for the right-waits order", deepStackInput(n)},
    };
    for (const auto& c : cases) expectSameAsReferenceAndStdSort(c.names, c.what);
}

// Halves of equal size make the most waiting ranges when the larger part waits.
TEST(SortPlayerSets, TheLargestCountSortsWithinItsStack) {
    std::vector<std::string> names;
    for (int k = 0; k < qv::kMaxSets; ++k) names.push_back(numbered(k));
    std::shuffle(names.begin(), names.end(), std::mt19937(7));
    for (auto order : {0, 1}) {
        if (order) std::sort(names.begin(), names.end());
        Sets sets = fromNames(names);
        qv::SortPlayerSets(sets, qv::kMaxSets);
        EXPECT_TRUE(std::is_sorted(sets.begin(), sets.end(), [](auto& a, auto& b) { return a.nameBefore(b); }));
    }
}

}  // namespace
