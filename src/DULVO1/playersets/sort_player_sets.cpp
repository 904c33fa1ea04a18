// A quicksort without recursion over positions 1..count, by the whole setName field. Pending
// ranges wait on a fixed stack; the larger part of each partition waits there while the smaller
// one is sorted first, so a range waiting at depth d holds at most count / 2^d sets and 30
// places cover every count the 16-bit SetCount allows (15 would do). Parts of one partition are
// disjoint and sorted independently, so the order in which they are taken changes nothing in
// the result.
#include <cstring>
#include <utility>

#include "DULVO1/playersets/player_sets.h"

namespace qv {

namespace {

// Working storage, fixed and static: the sort is not re-entrant.
struct SortStorage {
    static constexpr int kDepth = 30;
    int lowBound[kDepth + 1];
    int highBound[kDepth + 1];
    int stackCount;
    int low, high, i, j;
    std::uint8_t pivot[PlayerSet::kNameWidth];
};
SortStorage s;

// (low + high) / 2 as a fraction, rounded to the nearest integer, a half to the even neighbour.
int middle(int low, int high) {
    const int sum = low + high;
    const int half = sum / 2;
    return sum % 2 == 0 || half % 2 == 0 ? half : half + 1;
}

int compareToPivot(const PlayerSet& set) {
    return std::memcmp(set.bytes.data() + PlayerSet::kNameOffset, s.pivot, PlayerSet::kNameWidth);
}

void push(int low, int high) {
    ++s.stackCount;
    s.lowBound[s.stackCount] = low;
    s.highBound[s.stackCount] = high;
}

// One partition step of the range low..high around a copy of its middle name. The pivot stops
// both scans, so they need no bound test.
void partition(std::vector<PlayerSet>& list) {
    auto at = [&list](int position) -> PlayerSet& { return list[position - 1]; };
    s.i = s.low;
    s.j = s.high;
    std::memcpy(s.pivot, at(middle(s.low, s.high)).bytes.data() + PlayerSet::kNameOffset,
                PlayerSet::kNameWidth);
    while (s.i <= s.j) {
        while (compareToPivot(at(s.i)) < 0) ++s.i;
        while (compareToPivot(at(s.j)) > 0) --s.j;
        if (s.i <= s.j) {
            std::swap(at(s.i), at(s.j));
            ++s.i;
            --s.j;
        }
    }
}

}  // namespace

void SortPlayerSets(std::vector<PlayerSet>& list, int count) {
    s.stackCount = 0;
    push(1, count);
    while (s.stackCount != 0) {
        s.low = s.lowBound[s.stackCount];
        s.high = s.highBound[s.stackCount];
        --s.stackCount;
        while (s.high > s.low) {
            partition(list);
            if (s.j - s.low < s.high - s.i) {  // the left part is the smaller: go on with it
                if (s.high > s.i) push(s.i, s.high);
                s.high = s.j;
            } else {
                if (s.j > s.low) push(s.low, s.j);
                s.low = s.i;
            }
        }
    }
}

}  // namespace qv
