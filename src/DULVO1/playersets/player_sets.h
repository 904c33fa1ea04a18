#pragma once
// The Player Sets: DULVO.CFG, the list in name order, the current set.
#include <array>
#include <string>
#include <vector>

#include "DULVO1/playersets/player_set.h"
#include "GLOBAL/state.h"

namespace qv {

// The most sets the 16-bit count can hold; a file with more ends the program.
constexpr int kMaxSets = 32767;

// The current-set slots lblOptns(0..5) as texts: program, file mask, switches, set name, the
// default flag as number text, startup directory.
using SetSlots = std::array<std::string, 6>;

std::string PathPart(const std::string& text);
void LocateConfigFile();   // ConfigFileName beside the program or per user (config_place.h)
void OpenConfigFile();     // open, count, first-run default set (fatal error on failure)
void CloseConfigFile();
void LoadPlayerSets();
bool SavePlayerSet();       // false: DULVO.CFG cannot be written, nothing changed (the error dialog said so)
void SortPlayerSets(std::vector<PlayerSet>& list, int count);
void FillSetList();
void ApplyPlayerSet();

// The parts of the above that need no window.
void OpenAndCountRecords();                    // OpenConfigFile without the first-run set
SetSlots DefaultSetSlots(const SetSlots& now);  // the first-run set; slot 2 as it is
bool SaveSlots(const SetSlots& slots);          // SavePlayerSet with the slots given, no dialog
bool ConfigWritable();                          // DULVO.CFG was opened for writing too
std::string ConfigHostPath();                   // the host path of the open DULVO.CFG
SetSlots SlotsOf(const PlayerSet& set);         // the slot texts ApplyPlayerSet shows
void SetInto(PlayerSet& set, const SetSlots& slots);  // the slots into the set's fields
int ChooseCurrentSet();  // FillSetList's sort and choice: returns the new CurrentSet

void WriteSlots(const SetSlots& slots);  // into lblOptns(0..5) of the main window

void registerPlayerSets();  // the Player Config box's click

}  // namespace qv
