#pragma once
// The Player Sets: DULVO.CFG, the list in name order, the current set.
#include <string>
#include <vector>

#include "DULVO1/playersets/player_set.h"
#include "DULVO1/playersets/set_slots.h"
#include "GLOBAL/state.h"

namespace qv {

// The most sets the 16-bit count can hold; a file with more ends the program.
constexpr int kMaxSets = 32767;

std::string PathPart(const std::string& text);
void LocateConfigFile();   // ConfigFileName beside the program or per user (config_place.h)
void OpenConfigFile();     // open, count, first-run default set (fatal error on failure)
void CloseConfigFile();
void LoadPlayerSets();
bool SavePlayerSet();       // false: nothing was saved, and the error dialog said why
void SortPlayerSets(std::vector<PlayerSet>& list, int count);
void FillSetList();
void ApplyPlayerSet();

// The parts of the above that need no window.
void OpenAndCountRecords();                    // OpenConfigFile without the first-run set
SetSlots DefaultSetSlots(const SetSlots& now);  // the first-run set; Switches as it is
// What a save did. NotWritable: the file at DULVO.CFG's path may not be written; NoRoom: its disk
// has no room for the set; NameTaken: a new set's name is a set's of the file already. Nothing
// was changed but for those.
enum class SaveResult { Saved, NotWritable, NoRoom, NameTaken };
// Whether a disk without room for the set ends the program (End) or is reported (Report).
enum class OnNoRoom { End, Report };
SaveResult SaveSlots(const SetSlots& slots, OnNoRoom onNoRoom = OnNoRoom::End);  // SavePlayerSet, no dialog
bool ConfigWritable();                          // DULVO.CFG was opened for writing too
std::string ConfigHostPath();                   // the host path of the open DULVO.CFG
SetSlots SlotsOf(const PlayerSet& set);         // the slot texts ApplyPlayerSet shows
void SetInto(PlayerSet& set, const SetSlots& slots);  // the slots into the set's fields
int ChooseCurrentSet();  // FillSetList's sort and choice: returns the new CurrentSet
// The position of a set by what it is: its record holding its name; else the last set of its
// name; else its record (another copy renamed it); 0 when none is.
int PositionOfSet(const SetIdentity& set);
SetIdentity IdentityAt(int position);  // of the set at a position; empty beyond the list
// Failures of DULVO.CFG itself are not handled: the program ends with one line that names the
// file as the user knows it on Linux, not by its DOS text, and the reason, e.g. "cannot create
// /usr/bin/DULVO.CFG: Permission denied". verb: "create", "open", "read" or "write".
[[noreturn]] void ConfigFailure(const std::string& verb, const std::string& reason);

void WriteSlots(const SetSlots& slots);  // into the main window's slot labels

void registerPlayerSets();  // the Player Config box's click

}  // namespace qv
