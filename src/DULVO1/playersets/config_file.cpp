// DULVO.CFG: opened for record-wise access, counted, read into PlayerSets and written one record
// at a time. Failures of the file itself end the program.
#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <optional>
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

void ConfigFailure(const std::string& verb, const std::string& reason) {
    const std::string opened = ConfigHostPath();
    const std::string path =
        !opened.empty() ? opened
                        : app().dosView().toHost(State.ConfigFileName).value_or(msdos::cp850ToHostText(State.ConfigFileName));
    msdos::fatal("cannot " + verb + " " + path + ": " + reason);
}

namespace {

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

// A disk without room for a record is the one failure of writing that a save may report and
// live on; every other ends the program.
bool noRoom(const msdos::HostError& e) { return e.err == ENOSPC || e.err == EDQUOT; }

msdos::HostError writeRecord(const PlayerSet& set, OnNoRoom onNoRoom = OnNoRoom::End) {
    msdos::HostError e = openFile().write(set.record, set.bytes.data());
    if (e && (onNoRoom == OnNoRoom::End || !noRoom(e))) ConfigFailure("write", e.reason);
    return e;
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

// The first set other than the saved one whose flag is 1 loses it; only one per save. A disk
// that has no room for the cleared flag leaves it: the set itself is saved.
void clearOtherDefault(int saved, OnNoRoom onNoRoom) {
    for (int k = 1; k <= State.SetCount; ++k) {
        PlayerSet& other = State.PlayerSets[k - 1];
        if (k != saved && other.isDefault() == 1) {
            other.setIsDefault(0);
            if (writeRecord(other, onNoRoom)) other.setIsDefault(1);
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

// Another copy of the program wrote the file since this one read it (or another file is at its
// path now): the sets are read again, and the current one is found by what it is (none when
// the file no longer holds it).
void reloadKeepingCurrent() {
    const SetIdentity current = IdentityAt(State.CurrentSet);
    State.SetCount = recordsHeld();
    LoadPlayerSets();
    State.CurrentSet = PositionOfSet(current);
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

// Every set this copy holds, each into its own record: the file was deleted and made again.
void writeHeldSets() {
    for (const PlayerSet& set : State.PlayerSets) writeRecord(set);
}

// The file at its path, locked: a save goes into the file that a user and the next start find
// there. One that another program put there instead is opened (and read again, as its stamp
// differs); one that was deleted is made again with this copy's sets, unless another copy made
// it first. False when the file there may not be written.
bool lockFileAtPath(std::optional<msdos::RecordFile::Lock>& lock) {
    using AtPath = msdos::RecordFile::AtPath;
    bool madeAgain = false;
    for (;;) {
        lock.emplace(openFile());
        if (lock->error()) ConfigFailure("lock", lock->error().reason);
        const AtPath at = openFile().atPath();
        if (at == AtPath::Same) break;
        lock.reset();
        std::string path = openFile().hostPath();
        auto there = at == AtPath::Gone ? msdos::RecordFile::openOrCreate(std::move(path), PlayerSet::kSize)
                                        : msdos::RecordFile::openExisting(std::move(path), PlayerSet::kSize);
        if (!there && at == AtPath::Replaced && there.error().err == ENOENT) continue;  // gone since: made next round
        if (!there) return false;
        State.ConfigFile = std::move(*there);
        madeAgain = at == AtPath::Gone;
    }
    if (!ConfigWritable()) return false;
    if (madeAgain && openFile().lengthBytes() == 0) {
        writeHeldSets();
        State.ConfigStamp = openFile().stamp();
    }
    if (openFile().stamp() != State.ConfigStamp) reloadKeepingCurrent();
    return true;
}

// The name a Create gives its set, as the Player Set editor compares it with the listed names.
bool nameHeld(const std::string& name) {
    for (const PlayerSet& set : State.PlayerSets)
        if (set.setName() == name) return true;
    return false;
}

void appendSet() {
    const int end = recordsHeld();
    if (end >= kMaxSets) ConfigFailure("write", TooManySets());
    State.SetCount = static_cast<int>(State.PlayerSets.size()) + 1;
    State.CurrentSet = State.SetCount;
    State.PlayerSets.resize(static_cast<std::size_t>(State.SetCount));
    State.PlayerSets.back().record = static_cast<std::uint64_t>(end) + 1;
}

// A set that did not reach the file: the list is as before the save (the record file has put
// back the record's bytes and its length).
void undoAppend(std::size_t held, const PlayerSet& before) {
    if (State.PlayerSets.size() > held) {
        State.PlayerSets.resize(held);
        State.SetCount = static_cast<int>(held);
        State.CurrentSet = 0;
        return;
    }
    State.PlayerSets[State.CurrentSet - 1] = before;
}

}  // namespace

void OpenAndCountRecords() {
    CloseConfigFile();
    auto opened = openConfigFile();
    if (!opened) ConfigFailure(ConfigFileExists() ? "open" : "create", opened.error().reason);
    State.ConfigFile = std::move(*opened);
    State.ConfigOpenedAt = State.ConfigFile->hostPath();
    State.SetCount = recordsHeld();
    // No set to read and none can be written: nothing could be played or kept.
    if (State.SetCount == 0 && !ConfigWritable()) ConfigFailure("write", State.ConfigFile->writeRefusal().reason);
}

void CloseConfigFile() { State.ConfigFile.reset(); }

// Every load reads the sets: one read of the whole file, whatever the number of sets. The stamp
// is taken first, so that a change another copy makes during the read shows at the next look.
void LoadPlayerSets() {
    State.PlayerSets.clear();
    State.ConfigStamp = openFile().stamp();
    const auto count = static_cast<std::size_t>(State.SetCount);
    std::vector<std::uint8_t> bytes = missingRecords(count);
    if (count > 0) {
        auto got = openFile().readRun(1, count, bytes.data(), State.ConfigStamp.size);
        if (!got) ConfigFailure("read", got.error().reason);
    }
    State.PlayerSets.reserve(count);
    for (std::size_t k = 0; k < count; ++k) State.PlayerSets.push_back(setOfRecord(k + 1, bytes.data() + k * PlayerSet::kSize));
    State.SetsInFileOrder = true;
}

bool ConfigWritable() { return openFile().writable(); }

std::string ConfigHostPath() { return State.ConfigFile ? State.ConfigFile->hostPath() : std::string(); }

SetIdentity IdentityAt(int position) {
    if (position < 1 || position > static_cast<int>(State.PlayerSets.size())) return {};
    const PlayerSet& set = State.PlayerSets[static_cast<std::size_t>(position) - 1];
    return {set.record, set.setName()};
}

int PositionOfSet(const SetIdentity& wanted) {
    if (wanted.record == 0) return 0;
    int byName = 0, byRecord = 0;
    for (int k = 1; k <= static_cast<int>(State.PlayerSets.size()); ++k) {
        const PlayerSet& set = State.PlayerSets[static_cast<std::size_t>(k) - 1];
        const bool named = set.setName() == wanted.name;
        if (named && set.record == wanted.record) return k;
        if (named) byName = k;
        if (set.record == wanted.record) byRecord = k;
    }
    return byName > 0 ? byName : byRecord;
}

SetSlots DefaultSetSlots(const SetSlots& now) {
    return {"GUSMOD", "*.MOD", now[Slot::Switches], "GusMod 2.04", "1", ""};
}

// Under the file's lock, so that two copies of the program sharing it never write over each
// other's sets: a new set goes after the file's real last record, an existing one into its own.
// A new set's name is looked for among the sets the file holds then.
SaveResult SaveSlots(const SetSlots& slots, OnNoRoom onNoRoom) {
    std::optional<msdos::RecordFile::Lock> lock;
    if (!lockFileAtPath(lock)) return SaveResult::NotWritable;
    if (State.CurrentSet == 0 && nameHeld(slots[Slot::SetName])) return SaveResult::NameTaken;
    const std::size_t held = State.PlayerSets.size();
    if (State.CurrentSet == 0) appendSet();
    PlayerSet& set = State.PlayerSets[State.CurrentSet - 1];
    const PlayerSet before = set;
    SetInto(set, slots);
    if (writeRecord(set, onNoRoom)) {
        undoAppend(held, before);
        return SaveResult::NoRoom;
    }
    if (set.isDefault() == 1) clearOtherDefault(State.CurrentSet, onNoRoom);
    State.ConfigStamp = openFile().stamp();
    return SaveResult::Saved;
}

void SetInto(PlayerSet& set, const SetSlots& slots) {
    set.setProgram(slots[Slot::Program]);
    set.setFileMask(slots[Slot::FileMask]);
    set.setSwitches(slots[Slot::Switches]);
    set.setSetName(slots[Slot::SetName]);
    set.setIsDefault(ToInteger16(TextNumber(slots[Slot::IsDefault])));
    set.setStartupDir(slots[Slot::StartupDir]);
}

SetSlots SlotsOf(const PlayerSet& set) {
    return {set.program(), set.fileMask(), set.switches(), set.setName(), NumberText(set.isDefault()),
            set.startupDir()};
}

}  // namespace qv
