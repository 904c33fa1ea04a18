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
};

extern std::vector<PlayerSet> PlayerSets;  // positions 1..SetCount are [0..SetCount-1]
extern int SetCount;
extern int CurrentSet;                     // 1-based position, 0 = none
extern std::string ConfigFileName;

std::string PathPart(const std::string& text);
void LocateConfigFile();   // ConfigFileName from GetProgramPath and PathPart
void OpenConfigFile();     // open, count, first-run default set (fatal error on failure)
void CloseConfigFile();
void LoadPlayerSets();
void SavePlayerSet();
void SortPlayerSets(std::vector<PlayerSet>& list, int count);
void FillSetList();
void ApplyPlayerSet();

void registerPlayerSets(tk::Application& app);  // the Player Config box's click

}  // namespace qv
