// libFuzzer target: DULVO.CFG of any content, counted, loaded, sorted and chosen from, then saved
// into. The first input byte steers the choice and the save, the last 60 give the slot texts,
// the rest is the file. Any broken rule ends the run with a message.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "DULVO1/playersets/number_text.h"
#include "DULVO1/playersets/player_sets.h"
#include "dos/view_scopes.h"
#include "msdos/clock.h"
#include "msdos/dos_view.h"
#include "msdos/interpreter.h"
#include "msdos/process_end.h"
#include "msdos_testing/manual_clock.h"
#include "msdos_testing/recording_interpreter.h"
#include "program.h"
#include "program/playersets_invariants.h"
#include "toolkit/headless_backend.h"

namespace {

namespace fs = std::filesystem;

// On failure the message goes to stderr before abort ends the process, which libFuzzer reports as
// a crash on the current input.
void require(bool ok, const std::string& what) {
    if (ok) return;
    std::fprintf(stderr, "broken: %s\n", what.c_str());
    std::abort();
}

// C: on a temporary directory with C:\QV for the program, and the program installed on it
// (C:\QV\QUORVANE.EXE) without a window shown, made once per process.
struct Program {
    // The body runs once every member exists, so the program is installed only after the drive
    // table, clock, scopes, backend and application are built.
    Program() : root(madeRoot()), view(drivesOn(root)) {
        fs::create_directories(root / "QV");
        qv::installProgram(app, {interpreter, "C:\\QV\\QUORVANE.EXE"});
    }
    // mkdtemp replaces the six X's in place, so it needs a writable string, and root holds the
    // real name afterwards.
    static fs::path madeRoot() {
        std::string root = (fs::temp_directory_path() / "qv-fuzz-XXXXXX").string();
        require(mkdtemp(root.data()) != nullptr, "a temporary directory");
        return root;
    }
    static msdos::DriveTable drivesOn(const fs::path& root) {
        msdos::DriveTable drives;
        drives.map('C', root.string());
        return drives;
    }
    // Members are built in this order: view needs root, scopes needs view, backend needs clock,
    // and app refers to backend, view, clock and scopes. Moving one above what it uses would hand
    // over an unbuilt object.
    fs::path root;
    msdos::DosView view;
    msdos::ManualClock clock;
    qv::DosViewScopes scopes{view};
    msdos::RecordingInterpreter interpreter;
    tk::HeadlessBackend backend{clock};
    tk::Application app{backend, {view, clock, scopes}};
};

// The first call builds the Program and so installs it; later inputs in the same process reuse it.
const fs::path& programDir() {
    static Program program;
    static const fs::path dir = program.root / "QV";
    return dir;
}

// Reads what is on disk, apart from the program's own state. A file that cannot be opened gives an
// empty string.
std::string fileBytes() {
    std::ifstream in(programDir() / "DULVO.CFG", std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Each loaded set holds its record's bytes, padded as a partial record is.
void checkLoaded(const std::string& file) {
    for (int k = 1; k <= qv::State.SetCount; ++k) {
        // A last record of 50 bytes is expected as those bytes, 58 spaces up to 108, then zeros up
        // to kSize.
        std::string expected = file.substr(std::min(file.size(), (k - 1) * qv::PlayerSet::kSize), qv::PlayerSet::kSize);
        while (expected.size() < 108) expected += ' ';
        while (expected.size() < qv::PlayerSet::kSize) expected += '\0';
        const qv::PlayerSet& s = qv::State.PlayerSets[k - 1];
        require(std::string(s.bytes.begin(), s.bytes.end()) == expected, "record " + std::to_string(k) + " as loaded");
        // Record numbers count from 1 in file order. This holds only before ChooseCurrentSet,
        // after which the list must be in name order.
        require(s.record == static_cast<std::uint64_t>(k), "the record number of set " + std::to_string(k));
    }
}

// Equal names pass in either order, since only a set that sorts strictly before its predecessor
// fails.
void checkChoice(int chosen) {
    require(chosen >= 1 && chosen <= qv::State.SetCount, "the chosen set is in the list");
    for (int k = 1; k < qv::State.SetCount; ++k)
        require(!qv::State.PlayerSets[k].nameBefore(qv::State.PlayerSets[k - 1]), "name order at " + std::to_string(k));
}

void saveInto(const std::string& file, const qv::SetSlots& slots, bool asNew) {
    qv::State.CurrentSet = asNew ? 0 : qv::State.CurrentSet;
    if (qv::SaveSlots(slots) == qv::SaveResult::NameTaken) {
        // Create refuses a name a set of the file has: nothing is written.
        require(asNew && qv::State.CurrentSet == 0 && fileBytes() == file, "a new set of a name taken changes nothing");
        return;
    }
    // CurrentSet is a 1-based place in the sorted list, while record gives the place in the file;
    // the offsets below need the latter.
    const qv::PlayerSet& saved = qv::State.PlayerSets[qv::State.CurrentSet - 1];
    const std::string after = fileBytes();
    // Checked first because compare throws when its start lies past the end. Record 3 ends at 3 *
    // kSize.
    require(after.size() >= saved.record * qv::PlayerSet::kSize, "the saved record is in the file");
    require(after.compare((saved.record - 1) * qv::PlayerSet::kSize, qv::PlayerSet::kSize,
                          std::string(saved.bytes.begin(), saved.bytes.end())) == 0,
            "the saved record's bytes");
    require(saved.isDefault() == qv::ToInteger16(qv::TextNumber(slots[4])), "the saved flag");
    const std::string broken = qvtest::unsavedRecordsChanged(file, after, saved.record);
    require(broken.empty(), broken);
}

// An input of 100 bytes gives 1 control byte, 39 of file and 60 of slot texts; one of 30 gives an
// empty file and 29 of texts.
void run(const std::uint8_t* data, std::size_t size) {
    const std::uint8_t control = size > 0 ? data[0] : 0;
    const std::string rest(reinterpret_cast<const char*>(data) + (size > 0), size - (size > 0));
    const std::size_t tail = std::min<std::size_t>(60, rest.size());
    const std::string file = rest.substr(0, rest.size() - tail), texts = rest.substr(rest.size() - tail);
    qv::SetSlots slots;
    // Each slot takes 10 bytes: 25 bytes of text fill two slots, half fill the third and leave any
    // others empty. The min keeps substr from throwing.
    for (std::size_t i = 0; i < slots.size(); ++i) slots[i] = texts.substr(std::min(texts.size(), i * 10), 10);

    // The temporary stream closes at the end of the statement, so the bytes are on disk before the
    // program opens the file.
    std::ofstream(programDir() / "DULVO.CFG", std::ios::binary | std::ios::trunc) << file;
    // Clears what the previous input left, as all runs share one process.
    qv::State = {};
    qv::LocateConfigFile();
    qv::OpenAndCountRecords();
    // A file of 2.5 records counts as 2 and one of 3.5 as 4. Half a record counts as 0 and takes
    // the first-run branch below.
    require(static_cast<std::uint64_t>(qv::State.SetCount) == qv::RoundedQuotient(file.size(), qv::PlayerSet::kSize),
            "the count rounds half to even");
    std::string now = file;
    if (qv::State.SetCount == 0) {  // the first run, without a window
        qv::SaveSlots(qv::DefaultSetSlots({}));
        now = fileBytes();
        require(now.size() >= qv::PlayerSet::kSize, "the default set written");
    }
    qv::LoadPlayerSets();
    checkLoaded(now);
    // The upper seven bits ask for a set from 0 to 127, often outside the list, and
    // ChooseCurrentSet must still return one inside it. The low bit picks a new set: 7 asks for
    // set 3, then saves as new.
    qv::State.CurrentSet = control >> 1;
    qv::State.CurrentSet = qv::ChooseCurrentSet();
    checkChoice(qv::State.CurrentSet);
    saveInto(now, slots, control & 1);
    qv::CloseConfigFile();
}

}  // namespace

// Only a FatalError is turned into a message here; other exceptions leave the function.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        run(data, size);
    } catch (const msdos::FatalError& e) {
        require(false, std::string("a fatal error: ") + e.what());
    }
    return 0;
}
