// OpenConfigFile and SavePlayerSet: DULVO.CFG through the current set's six hidden slots
// lblOptns(0..5) on the main window, which WriteSlots fills.
#include "DULVO1/playersets/player_sets.h"
#include "forms/Dulvo1.h"

namespace qv {

namespace {

tk::Label& slot(int i) { return Dulvo1::lblOptns(i); }

SetSlots readSlots() {
    SetSlots slots;
    for (int i = 0; i < static_cast<int>(slots.size()); ++i) slots[i] = slot(i).caption();
    return slots;
}

}  // namespace

void WriteSlots(const SetSlots& slots) {
    for (int i = 0; i < static_cast<int>(slots.size()); ++i) slot(i).setCaption(slots[i]);
}

void OpenConfigFile() {
    OpenAndCountRecords();
    if (State.SetCount > 0) return;
    // First run: the default set goes into the slots and is appended as record 1.
    WriteSlots(DefaultSetSlots(readSlots()));
    State.PlayerSets.clear();
    State.CurrentSet = 0;
    SavePlayerSet();
}

void SavePlayerSet() { SaveSlots(readSlots()); }

}  // namespace qv
