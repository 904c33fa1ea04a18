// DULVO.CFG: opened for record-wise access, counted, read into PlayerSets and written one record
// at a time. Failures of the file itself end the program.
#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <utility>
#include <vector>

#include "DULVO1/playersets/number_text.h"
#include "DULVO1/playersets/player_sets.h"
#include "app.h"
#include "dos/dos_services.h"
#include "msdos/cp850.h"
#include "msdos/dos_view.h"
#include "msdos/process_end.h"
#include "msdos/record_file.h"

namespace qv {

namespace {

// Failures of DULVO.CFG itself are not handled: the program ends with one line that names the
// file as the user knows it on Linux, not by its DOS text, and the reason, e.g. "cannot create
// /usr/bin/DULVO.CFG: Permission denied". verb: "create", "open", "read" or "write".
[[noreturn]] void ConfigFailure(const std::string& verb, const std::string& reason) {
    const std::string opened = ConfigHostPath();
    const std::string path =
        !opened.empty() ? opened
                        : app().dosView().toHost(State.ConfigFileName).value_or(msdos::cp850ToHostText(State.ConfigFileName));
    msdos::fatal("cannot " + verb + " " + path + ": " + reason);
}

// Whether ConfigFileName names an existing file: tells a failed creation from a failed opening.
bool ConfigFileExists() {
    const msdos::DosView& dos = app().dosView();
    const std::string full = dos.fullPath(State.ConfigFileName);
    const std::string dir = PathPart(full);
    const std::string name = msdos::upcase(full.substr(dir.size()));
    const auto entries = dos.list(dir);
    if (!entries) return false;
    for (const auto& entry : *entries) {
        if (!entry.isDirectory() && msdos::upcase(entry.name) == name) return true;
    }
    return false;
}

// The reason given for a file with more records than the 16-bit count holds.
std::string TooManySets() { return "more than " + std::to_string(kMaxSets) + " Player Sets"; }

msdos::RecordFile& openFile() {
    if (!State.ConfigFile) ConfigFailure("write", "the file is not open");
    return *State.ConfigFile;
}

void writeRecord(const PlayerSet& set) {
    if (auto e = openFile().write(set.record, set.bytes.data())) ConfigFailure("write", e.reason);
}

PlayerSet setOfRecord(std::uint64_t k, const std::uint8_t* bytes) {
    PlayerSet set;
    std::copy_n(bytes, PlayerSet::kSize, set.bytes.begin());
    set.record = k;
    return set;
}

// What a record the file holds only in part has where its bytes are missing: spaces in the
// texts and 0 in the default flag.
std::vector<std::uint8_t> missingRecords(std::size_t count) {
    PlayerSet blank;
    blank.bytes.fill(' ');
    blank.setIsDefault(0);
    std::vector<std::uint8_t> bytes;
    bytes.reserve(count * PlayerSet::kSize);
    for (std::size_t k = 0; k < count; ++k) bytes.insert(bytes.end(), blank.bytes.begin(), blank.bytes.end());
    return bytes;
}

// The first set other than the saved one whose flag is 1 loses it; only one per save.
void clearOtherDefault(int saved) {
    for (int k = 1; k <= State.SetCount; ++k) {
        PlayerSet& other = State.PlayerSets[k - 1];
        if (k != saved && other.isDefault() == 1) {
            other.setIsDefault(0);
            writeRecord(other);
            return;
        }
    }
}

// The records the file holds now, whoever wrote them.
int recordsHeld() {
    const std::uint64_t count = RoundedQuotient(openFile().lengthBytes(), PlayerSet::kSize);
    if (count > static_cast<std::uint64_t>(kMaxSets)) ConfigFailure("read", TooManySets());
    return static_cast<int>(count);
}

// Another copy of the program wrote the file since this one read it: the sets are read again,
// and the current one is the set of the same record (none when the file no longer holds it).
void reloadKeepingCurrent() {
    const std::uint64_t record = State.CurrentSet > 0 ? State.PlayerSets[State.CurrentSet - 1].record : 0;
    State.SetCount = recordsHeld();
    LoadPlayerSets();
    State.CurrentSet = 0;
    for (int k = 1; k <= State.SetCount; ++k)
        if (State.PlayerSets[k - 1].record == record) State.CurrentSet = k;
    State.SetsInFileOrder = false;  // CurrentSet counts in the order just read
}

// The file the last load opened, while it is there: the load after each player run opens the
// same DULVO.CFG without looking its DOS path up again. A file the run removed or renamed is
// looked up by that path, as at the start, and made afresh when there is none.
msdos::Result<msdos::RecordFile, msdos::HostError> openConfigFile() {
    if (!State.ConfigOpenedAt.empty()) {
        auto kept = msdos::RecordFile::openExisting(State.ConfigOpenedAt, PlayerSet::kSize);
        if (kept || (kept.error().err != ENOENT && kept.error().err != ENOTDIR)) return kept;
    }
    return msdos::RecordFile::open(app().dosView(), State.ConfigFileName, PlayerSet::kSize);
}

}  // namespace

void OpenAndCountRecords() {
    CloseConfigFile();
    auto opened = openConfigFile();
    if (!opened) ConfigFailure(ConfigFileExists() ? "open" : "create", opened.error().reason);
    State.ConfigFile = std::move(*opened);
    State.ConfigOpenedAt = State.ConfigFile->hostPath();
    State.SetCount = recordsHeld();
}

void CloseConfigFile() { State.ConfigFile.reset(); }

// Every load reads the sets: one read of the whole file, whatever the number of sets.
void LoadPlayerSets() {
    State.PlayerSets.clear();
    const auto count = static_cast<std::size_t>(State.SetCount);
    std::vector<std::uint8_t> bytes = missingRecords(count);
    if (count > 0)
        if (auto got = openFile().readRun(1, count, bytes.data()); !got) ConfigFailure("read", got.error().reason);
    State.PlayerSets.reserve(count);
    for (std::size_t k = 0; k < count; ++k) State.PlayerSets.push_back(setOfRecord(k + 1, bytes.data() + k * PlayerSet::kSize));
    State.SetsInFileOrder = true;
    State.ConfigStamp = openFile().stamp();
}

bool ConfigWritable() { return openFile().writable(); }

std::string ConfigHostPath() { return State.ConfigFile ? State.ConfigFile->hostPath() : std::string(); }

SetSlots DefaultSetSlots(const SetSlots& now) {
    return {"GUSMOD", "*.MOD", now[2], "GusMod 2.04", "1", ""};
}

// Under the file's lock, so that two copies of the program sharing it never write over each
// other's sets: a new set goes after the file's real last record, an existing one into its own.
bool SaveSlots(const SetSlots& slots) {
    if (!ConfigWritable()) return false;
    const msdos::RecordFile::Lock lock(openFile());
    if (lock.error()) ConfigFailure("lock", lock.error().reason);
    if (openFile().stamp() != State.ConfigStamp) reloadKeepingCurrent();
    if (State.CurrentSet == 0) {
        const int end = recordsHeld();
        if (end >= kMaxSets) ConfigFailure("write", TooManySets());
        State.SetCount = static_cast<int>(State.PlayerSets.size()) + 1;
        State.CurrentSet = State.SetCount;
        State.PlayerSets.resize(static_cast<std::size_t>(State.SetCount));
        State.PlayerSets.back().record = static_cast<std::uint64_t>(end) + 1;
    }
    PlayerSet& set = State.PlayerSets[State.CurrentSet - 1];
    SetInto(set, slots);
    writeRecord(set);
    if (set.isDefault() == 1) clearOtherDefault(State.CurrentSet);
    State.ConfigStamp = openFile().stamp();
    return true;
}

void SetInto(PlayerSet& set, const SetSlots& slots) {
    set.setProgram(slots[0]);
    set.setFileMask(slots[1]);
    set.setSwitches(slots[2]);
    set.setSetName(slots[3]);
    set.setIsDefault(ToInteger16(TextNumber(slots[4])));
    set.setStartupDir(slots[5]);
}

SetSlots SlotsOf(const PlayerSet& set) {
    return {set.program(), set.fileMask(), set.switches(), set.setName(), NumberText(set.isDefault()),
            set.startupDir()};
}

}  // namespace qv
