// The Player Config box cmb1: the sets in name order, the choice of the current set, and putting
// the current set into effect in the main window.
#include <algorithm>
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

}  // namespace

int ChooseCurrentSet() {
    // A current set beyond the list (the file lost sets during a run) is chosen afresh by flag.
    const bool byName = State.CurrentSet > 0 && State.CurrentSet <= State.SetCount;
    // The number counts in name order: after a load the list is sorted before the name is taken;
    // otherwise the set at CurrentSet (perhaps just added or renamed) is named before sorting.
    std::string name;
    if (byName && !State.SetsInFileOrder) name = State.PlayerSets[State.CurrentSet - 1].setName();
    SortPlayerSets(State.PlayerSets, State.SetCount);
    if (byName && State.SetsInFileOrder) name = State.PlayerSets[State.CurrentSet - 1].setName();
    State.SetsInFileOrder = false;
    int chosen = byName ? State.CurrentSet : 1;
    for (int k = 1; k <= State.SetCount; ++k) {
        const PlayerSet& set = State.PlayerSets[k - 1];
        if (byName ? set.setName() == name : set.isDefault() == 1) chosen = k;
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
    Dulvo1::Label2(0).setCaption("&Files: " + slots[1]);
    Dulvo1::File1().setPattern(slots[1]);
    if (State.RestoreFileIdx > 0) {
        reselectFile();
        UpdateFileList();
    } else if (slots[5].empty() || stayInStartDir) {
        UpdateFileList();
    } else {
        enterStartupDir(slots[5]);
    }
}

void registerPlayerSets() {
    Dulvo1::handlers().on(Dulvo1::cmb1, tk::Event::Click, clickSetList);
}

}  // namespace qv
