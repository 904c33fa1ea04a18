#pragma once
// The Player Sets: the 110-byte records of DULVO.CFG, the list in name order, the current set.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "toolkit/application.h"

namespace qv {

// One record, byte for byte as stored (text fields CP850, space-padded, no terminator).
struct PlayerSet {
    static constexpr std::size_t kSize = 110;
    std::array<std::uint8_t, kSize> bytes{};
    std::uint64_t record = 0;  // the record of DULVO.CFG it came from (1-based), 0 = not yet written
    // Field access: texts lose their trailing spaces when read; written padded or cut.
    std::string program() const;     // offset 0, 20
    std::string switches() const;    // 20, 15
    std::string fileMask() const;    // 35, 13
    std::string setName() const;     // 48, 20
    std::string startupDir() const;  // 68, 40
    std::int16_t isDefault() const;  // 108, 2, little-endian
    void setProgram(const std::string& t);
    void setSwitches(const std::string& t);
    void setFileMask(const std::string& t);
    void setSetName(const std::string& t);
    void setStartupDir(const std::string& t);
    void setIsDefault(std::int16_t v);

    // The sort key: the whole 20-byte setName field with its padding, as unsigned codes.
    static constexpr std::size_t kNameOffset = 48, kNameWidth = 20;
    bool nameBefore(const PlayerSet& other) const;
};

extern std::vector<PlayerSet> PlayerSets;  // positions 1..SetCount are [0..SetCount-1]
extern int SetCount;
extern int CurrentSet;                     // 1-based position, 0 = none
extern std::string ConfigFileName;

// The most sets the 16-bit count can hold; a file with more ends the program.
constexpr int kMaxSets = 32767;

// The current-set slots lblOptns(0..5) as texts: program, file mask, switches, set name, the
// default flag as number text, startup directory.
using SetSlots = std::array<std::string, 6>;

std::string PathPart(const std::string& text);
void LocateConfigFile();   // ConfigFileName from GetProgramPath and PathPart
void OpenConfigFile();     // open, count, first-run default set (fatal error on failure)
void CloseConfigFile();
void LoadPlayerSets();
void SavePlayerSet();
void SortPlayerSets(std::vector<PlayerSet>& list, int count);
void FillSetList();
void ApplyPlayerSet();

// The parts of the above that need no window.
void OpenAndCountRecords();                    // OpenConfigFile without the first-run set
SetSlots DefaultSetSlots(const SetSlots& now);  // the first-run set; slot 2 as it is
void SaveSlots(const SetSlots& slots);          // SavePlayerSet with the slots given
SetSlots SlotsOf(const PlayerSet& set);         // the slot texts ApplyPlayerSet shows
int ChooseCurrentSet();  // FillSetList's sort and choice: returns the new CurrentSet
// True from LoadPlayerSets until the list is next sorted: a handed-over CurrentSet then counts
// in the name order of the previous load, so the list is sorted before the name is taken.
extern bool SetsInFileOrder;

void WriteSlots(const SetSlots& slots);  // into lblOptns(0..5) of the main window

void registerPlayerSets();  // the Player Config box's click

}  // namespace qv
