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

// Working storage, fixed and static: the sort is not re-entrant. Positions are ints rather
// than 16-bit values because i may step one past the last position, 32,767.
struct SortStorage {
    static constexpr int kDepth = 30;
    int lowBound[kDepth + 1];
    int highBound[kDepth + 1];
    int stackCount;
    int low, high, i, j;
    std::uint8_t pivot[PlayerSet::kNameWidth];
};
SortStorage work;

// (low + high) / 2 as a fraction, rounded to the nearest integer, a half to the even neighbour.
int middle(int low, int high) {
    const int sum = low + high;
    const int half = sum / 2;
    return sum % 2 == 0 || half % 2 == 0 ? half : half + 1;
}

int compareToPivot(const PlayerSet& set) {
    return std::memcmp(set.bytes.data() + PlayerSet::kNameOffset, work.pivot, PlayerSet::kNameWidth);
}

void push(int low, int high) {
    ++work.stackCount;
    work.lowBound[work.stackCount] = low;
    work.highBound[work.stackCount] = high;
}

// One partition step of the range low..high around a copy of its middle name. The pivot stops
// both scans, so they need no bound test.
void partition(std::vector<PlayerSet>& list) {
    auto at = [&list](int position) -> PlayerSet& { return list[position - 1]; };
    work.i = work.low;
    work.j = work.high;
    std::memcpy(work.pivot, at(middle(work.low, work.high)).bytes.data() + PlayerSet::kNameOffset,
                PlayerSet::kNameWidth);
    while (work.i <= work.j) {
        while (compareToPivot(at(work.i)) < 0) ++work.i;
        while (compareToPivot(at(work.j)) > 0) --work.j;
        if (work.i <= work.j) {
            std::swap(at(work.i), at(work.j));
            ++work.i;
            --work.j;
        }
    }
}

}  // namespace

void SortPlayerSets(std::vector<PlayerSet>& list, int count) {
    work.stackCount = 0;
    push(1, count);
    while (work.stackCount != 0) {
        work.low = work.lowBound[work.stackCount];
        work.high = work.highBound[work.stackCount];
        --work.stackCount;
        while (work.high > work.low) {
            partition(list);
            if (work.j - work.low < work.high - work.i) {  // the left part is the smaller: go on with it
                if (work.high > work.i) push(work.i, work.high);
                work.high = work.j;
            } else {
                if (work.j > work.low) push(work.low, work.j);
                work.low = work.i;
            }
        }
    }
}

}  // namespace qv
