// DULVO.CFG: located beside the program, opened for record-wise access, counted, read into
// PlayerSets and written one record at a time. Failures of the file itself end the program.
#include <algorithm>
#include <optional>

#include "DULVO1/playersets/config_failure.h"
#include "DULVO1/playersets/number_text.h"
#include "DULVO1/playersets/player_sets.h"
#include "dos/dos_services.h"
#include "msdos/record_file.h"

namespace qv {

std::vector<PlayerSet> PlayerSets;
int SetCount = 0;
int CurrentSet = 0;
std::string ConfigFileName;
bool SetsInFileOrder = false;

namespace {

std::optional<msdos::RecordFile> configFile;

msdos::RecordFile& openFile() {
    if (!configFile) ConfigFailure("write", "the file is not open");
    return *configFile;
}

void writeRecord(const PlayerSet& set) {
    if (auto e = openFile().write(set.record, set.bytes.data())) ConfigFailure("write", e.reason);
}

// A record the file holds only in part keeps its bytes; missing text bytes are spaces and a
// missing default flag byte is 0.
PlayerSet readRecord(std::uint64_t k) {
    PlayerSet set;
    set.bytes.fill(' ');
    set.setIsDefault(0);
    set.record = k;
    if (auto got = openFile().read(k, set.bytes.data()); !got) ConfigFailure("read", got.error().reason);
    return set;
}

// The first set other than the saved one whose flag is 1 loses it; only one per save.
void clearOtherDefault(int saved) {
    for (int k = 1; k <= SetCount; ++k) {
        PlayerSet& other = PlayerSets[k - 1];
        if (k != saved && other.isDefault() == 1) {
            other.setIsDefault(0);
            writeRecord(other);
            return;
        }
    }
}

}  // namespace

// The program's path comes into a text of 80 blanks, as under DOS. A longer path is refused
// rather than cut, so a longer text is offered until it fits.
void LocateConfigFile() {
    constexpr std::size_t kMostRoom = std::size_t{1} << 16;
    std::string path;
    int length = 0;
    for (std::size_t room = 80; length == 0 && room <= kMostRoom; room *= 2) {
        path.assign(room, ' ');
        GetProgramPath(path, length);
    }
    ConfigFileName = PathPart(path.substr(0, static_cast<std::size_t>(std::max(length, 0)))) + "DULVO.CFG";
}

void OpenAndCountRecords() {
    CloseConfigFile();
    auto opened = msdos::RecordFile::open(ConfigFileName, PlayerSet::kSize);
    if (!opened) ConfigFailure(ConfigFileExists() ? "open" : "create", opened.error().reason);
    configFile = std::move(*opened);
    const std::uint64_t count = RoundedQuotient(configFile->lengthBytes(), PlayerSet::kSize);
    if (count > static_cast<std::uint64_t>(kMaxSets)) ConfigFailure("read", TooManySets());
    SetCount = static_cast<int>(count);
}

void CloseConfigFile() { configFile.reset(); }

void LoadPlayerSets() {
    PlayerSets.clear();
    PlayerSets.reserve(static_cast<std::size_t>(SetCount));
    for (int k = 1; k <= SetCount; ++k) PlayerSets.push_back(readRecord(static_cast<std::uint64_t>(k)));
    SetsInFileOrder = true;
}

SetSlots DefaultSetSlots(const SetSlots& now) {
    return {"GUSMOD", "*.MOD", now[2], "GusMod 2.04", "1", ""};
}

void SaveSlots(const SetSlots& slots) {
    if (CurrentSet == 0) {
        if (SetCount >= kMaxSets) ConfigFailure("write", TooManySets());
        ++SetCount;
        CurrentSet = SetCount;
        PlayerSets.resize(static_cast<std::size_t>(SetCount));
        PlayerSets.back().record = static_cast<std::uint64_t>(SetCount);
    }
    PlayerSet& set = PlayerSets[CurrentSet - 1];
    set.setProgram(slots[0]);
    set.setFileMask(slots[1]);
    set.setSwitches(slots[2]);
    set.setSetName(slots[3]);
    set.setIsDefault(ToInteger16(TextNumber(slots[4])));
    set.setStartupDir(slots[5]);
    writeRecord(set);
    if (set.isDefault() == 1) clearOtherDefault(CurrentSet);
}

SetSlots SlotsOf(const PlayerSet& set) {
    return {set.program(), set.fileMask(), set.switches(), set.setName(), NumberText(set.isDefault()),
            set.startupDir()};
}

}  // namespace qv
