// OpenConfigFile and SavePlayerSet: DULVO.CFG through the current set's six hidden slots
// lblOptns(0..5) on the main window, which WriteSlots fills.
#include "DULVO1/playersets/player_sets.h"
#include "GLOBAL/global.h"
#include "forms/Dulvo1.h"
#include "msdos/cp850.h"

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
    if (SaveSlots(readSlots())) return;
    // A file that may not be written: the program works with the default set all the same.
    State.PlayerSets.assign(1, PlayerSet{});
    State.SetCount = 1;
    State.CurrentSet = 1;
    SetInto(State.PlayerSets[0], readSlots());
}

bool SavePlayerSet() {
    if (SaveSlots(readSlots())) return true;
    const std::string path = ConfigHostPath();
    ShowError("Player Set Not Saved", msdos::utf8ToCp850(path).value_or(path) + " cannot be written, so nothing was changed.");
    return false;
}

}  // namespace qv
