// The Player Config box cmb1: the sets in name order (sorted by the quicksort at the end), the
// choice of the current set, and putting the current set into effect in the main window.
#include <algorithm>
#include <cstring>
#include <optional>
#include <utility>

#include "DULVO1/main_window.h"
#include "DULVO1/playersets/player_sets.h"
#include "forms/Dulvo1.h"

namespace qv {

namespace {

// After a run: the file that was selected, or the last one when the run removed files.
void reselectFile() {
    tk::FileList& files = Dulvo1::File1();
    if (files.listCount() > 0)
        files.setListIndex(std::min(State.RestoreFileIdx, files.listCount()) - 1);
    State.RestoreFileIdx = 0;
}

// The drive first when the path names one (a drive that cannot be read is refused by the drive
// list), then the directory. A directory that does not exist is not taken: the window stays.
void enterStartupDir(const std::string& dir) {
    if (dir.size() >= 2 && dir[1] == ':') Dulvo1::Drive1().setDrive(dir.substr(0, 1));
    const std::string before = Dulvo1::Dir2().path();
    Dulvo1::Dir2().setPath(dir);
    // Without a change of path no change event has brought the file list up to date.
    if (Dulvo1::Dir2().path() == before) UpdateFileList();
}

void clickSetList() {
    const int index = Dulvo1::cmb1().listIndex();
    if (index < 0 || index == State.CurrentSet - 1) return;
    State.CurrentSet = index + 1;
    ApplyPlayerSet();
}

// The name to choose the current set by, before the list is sorted: the set at CurrentSet (perhaps
// just added or renamed); after a load, the set that was current before the run, found by what it
// is, since another copy may have added sets that sort before it. A hand-over without that
// knowledge counts in the name order of the previous load, so the list is sorted first.
std::optional<std::string> nameBeforeSorting() {
    if (!State.SetsInFileOrder) return State.PlayerSets[State.CurrentSet - 1].setName();
    const int handed = PositionOfSet(State.HandedSet);
    if (handed > 0) return State.PlayerSets[handed - 1].setName();
    return std::nullopt;
}

}  // namespace

int ChooseCurrentSet() {
    // A current set beyond the list (the file lost sets during a run) is chosen afresh by flag.
    const bool byName = State.CurrentSet > 0 && State.CurrentSet <= State.SetCount;
    std::optional<std::string> name;
    if (byName) name = nameBeforeSorting();
    SortPlayerSets(State.PlayerSets, State.SetCount);
    if (byName && !name) name = State.PlayerSets[State.CurrentSet - 1].setName();
    State.SetsInFileOrder = false;
    int chosen = byName ? State.CurrentSet : 1;
    for (int k = 1; k <= State.SetCount; ++k) {
        const PlayerSet& set = State.PlayerSets[k - 1];
        if (byName ? set.setName() == *name : set.isDefault() == 1) chosen = k;
    }
    return chosen;
}

void FillSetList() {
    State.CurrentSet = ChooseCurrentSet();
    tk::ComboBox& box = Dulvo1::cmb1();
    box.clear();
    for (int k = 1; k <= State.SetCount; ++k) box.addItem(State.PlayerSets[k - 1].setName());
    // The click this raises finds CurrentSet unchanged and does nothing.
    box.setListIndex(State.CurrentSet - 1);
}

void ApplyPlayerSet() {
    const bool stayInStartDir = std::exchange(State.StartInCommandLineDir, false);
    const SetSlots slots = SlotsOf(State.PlayerSets[State.CurrentSet - 1]);
    WriteSlots(slots);
    Dulvo1::Label2(0).setCaption("&Files: " + slots[Slot::FileMask]);
    Dulvo1::File1().setPattern(slots[Slot::FileMask]);
    if (State.RestoreFileIdx > 0) {
        reselectFile();
        UpdateFileList();
    } else if (slots[Slot::StartupDir].empty() || stayInStartDir) {
        UpdateFileList();
    } else {
        enterStartupDir(slots[Slot::StartupDir]);
    }
}

void registerPlayerSets() {
    Dulvo1::handlers().on(Dulvo1::cmb1, tk::Event::Click, clickSetList);
}

// A quicksort without recursion over positions 1..count, by the whole setName field. Pending
// ranges wait on a fixed stack; the larger part of each partition waits there while the smaller
// one is sorted first, so a range waiting at depth d holds at most count / 2^d sets and 30
// places cover every count the 16-bit SetCount allows (15 would do). Parts of one partition are
// disjoint and sorted independently, so the order in which they are taken changes nothing in
// the result.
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
