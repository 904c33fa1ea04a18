// OpenConfigFile and SavePlayerSet: DULVO.CFG through the current set's six hidden slots on the
// main window (set_slots.h), which WriteSlots fills.
#include "DULVO1/playersets/player_sets.h"
#include "GLOBAL/error_dialog.h"
#include "GLOBAL/state.h"
#include "OPTIONS1/options1.h"
#include "forms/Dulvo1.h"
#include "msdos/cp850.h"

namespace qv {

namespace {

SetSlots readSlots() {
    SetSlots slots;
    for (std::size_t i = 0; i < kSlotCount; ++i) slots[i] = SlotLabel(Slot{i}).caption();
    return slots;
}

}  // namespace

tk::Label& SlotLabel(Slot s) { return Dulvo1::lblOptns(static_cast<int>(s)); }

void WriteSlots(const SetSlots& slots) {
    for (std::size_t i = 0; i < kSlotCount; ++i) SlotLabel(Slot{i}).setCaption(slots[i]);
}

void OpenConfigFile() {
    OpenAndCountRecords();
    if (State.SetCount > 0) return;
    // First run: the default set goes into the slots and is appended as record 1.
    WriteSlots(DefaultSetSlots(readSlots()));
    State.PlayerSets.clear();
    State.CurrentSet = 0;
    // Another copy that started with this one may have saved the first set meanwhile.
    if (SaveSlots(readSlots()) != SaveResult::Saved && State.PlayerSets.empty())
        ConfigFailure("write", "the file may not be written");
}

bool SavePlayerSet() {
    const std::string path = ConfigHostPath();
    const std::string shown = msdos::utf8ToCp850(path).value_or(path);
    switch (SaveSlots(readSlots(), OnNoRoom::Report)) {
        case SaveResult::Saved: return true;
        case SaveResult::NameTaken: ShowNameDuplicate(); return false;
        case SaveResult::NoRoom:
            ShowError("Player Set Not Saved", shown + " has no room left on its disk, so nothing was changed.");
            return false;
        case SaveResult::NotWritable: break;
    }
    ShowError("Player Set Not Saved", shown + " cannot be written, so nothing was changed.");
    return false;
}

}  // namespace qv
