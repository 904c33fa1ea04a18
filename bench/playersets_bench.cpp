// Player Sets with 10,000 sets: LoadPlayerSets from DULVO.CFG, SortPlayerSets, and FillSetList
// (the sort and the 10,000 entries of the Player Config box), each against a plain std::sort of
// the same records by the same key, timed in the same run, for names in several orders.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "DULVO1/playersets/player_sets.h"
#include "dos/view_scopes.h"
#include "msdos/clock.h"
#include "msdos/dos_view.h"
#include "msdos/shell_interpreter.h"
#include "program.h"
#include "toolkit/headless_backend.h"

namespace {

namespace fs = std::filesystem;
// Also the count measure expects to find loaded. The heading in main spells out 10,000 as text, so
// change both together.
constexpr int kSets = 10000;

// The order picks the number in each name, and a string that matches no branch keeps v = k, which
// is how "sorted" works. For k = 0 and k = 9999, "reversed" gives 10000 and 1. The fixed seed
// repeats the same random names in every run, and some of them may occur twice.
std::vector<qv::PlayerSet> makeSets(const std::string& order) {
    std::vector<qv::PlayerSet> sets(kSets);
    std::mt19937 rng(42);
    for (int k = 0; k < kSets; ++k) {
        int v = k;
        if (order == "random") v = static_cast<int>(rng() % 1000000);
        if (order == "reversed") v = kSets - k;
        if (order == "all equal") v = 0;
        // Zero padding makes text order agree with number order: "Set 0000009" comes before "Set
        // 0000010".
        char name[24];
        std::snprintf(name, sizeof name, "Set %07d", v);
        sets[k].setSetName(name);
        // Numbered by k, not v, so records with equal names still differ.
        sets[k].setProgram("PLAYER" + std::to_string(k));
        sets[k].setFileMask("*.MOD");
        sets[k].setIsDefault(k == kSets / 2 ? 1 : 0);
    }
    return sets;
}

// The program in process, its DULVO.CFG holding the sets, on a temporary drive C:.
struct Program {
    fs::path root;
    msdos::DosView view{msdos::DriveTable{}};  // C: on root once the tree is made
    msdos::ShellInterpreter interpreter{view};
    msdos::SystemClock clock;
    qv::DosViewScopes scopes{view};
    tk::HeadlessBackend backend{clock};
    std::unique_ptr<tk::Application> app;

    explicit Program(const std::vector<qv::PlayerSet>& sets) {
        std::string dir = (fs::temp_directory_path() / "qv-sets-bench-XXXXXX").string();
        // mkdtemp replaces the X's in place, so it needs the string's writable buffer.
        if (!mkdtemp(dir.data())) throw std::runtime_error("no temporary directory");
        root = dir;
        fs::create_directories(root / "QV");
        std::ofstream out(root / "QV" / "DULVO.CFG", std::ios::binary);
        // Records go out back to back as raw bytes, with no header or separator.
        for (const auto& s : sets) out.write(reinterpret_cast<const char*>(s.bytes.data()), s.bytes.size());
        // Closed here so that the buffered records are on disk before show below; the destructor
        // would flush them only after it.
        out.close();
        msdos::DriveTable drives;
        drives.map('C', root.string());
        // Assigns into the existing object, the one interpreter and scopes were constructed with.
        view = msdos::DosView(drives);
        // State is global, so it is cleared of what the previous order left behind.
        qv::State = {};
        app = std::make_unique<tk::Application>(backend, tk::Services{view, clock, scopes});
        qv::installProgram(*app, {interpreter, "C:\\QV\\QUORVANE.EXE"});
        app->show("Dulvo1");
    }
    ~Program() {
        qv::State = {};
        app.reset();
        std::error_code ec;
        // The error_code overload reports failure without throwing, which would end the process
        // from a destructor.
        fs::remove_all(root, ec);
    }
};

// The best of seven runs in microseconds; prepare runs untimed before each.
double best(const std::function<void()>& prepare, const std::function<void()>& timed) {
    double fastest = 1e300;
    for (int run = 0; run < 7; ++run) {
        prepare();
        const auto start = std::chrono::steady_clock::now();
        timed();
        const std::chrono::duration<double, std::micro> took = std::chrono::steady_clock::now() - start;
        fastest = std::min(fastest, took.count());
    }
    return fastest;
}

// Runs one order in a Program of its own and prints its row. The sorts work in place, so each
// needs its input put back, untimed, before every run; otherwise runs two to seven would sort
// sorted records.
void measure(const std::string& order) {
    const std::vector<qv::PlayerSet> inFileOrder = makeSets(order);
    Program p(inFileOrder);
    if (qv::State.SetCount != kSets) throw std::runtime_error("the sets were not loaded");
    std::vector<qv::PlayerSet> copy;
    const double plain = best([&] { copy = inFileOrder; }, [&] {
        std::sort(copy.begin(), copy.end(), [](const auto& a, const auto& b) { return a.nameBefore(b); });
    });
    const double load = best([] {}, [] { qv::LoadPlayerSets(); });
    const double sort = best([] { qv::LoadPlayerSets(); }, [] { qv::SortPlayerSets(qv::State.PlayerSets, qv::State.SetCount); });
    const double fill = best([] { qv::LoadPlayerSets(); }, [] { qv::FillSetList(); });
    // Here the load is part of the timed work, so nothing is prepared.
    const double all = best([] {}, [] {
        qv::LoadPlayerSets();
        qv::FillSetList();
    });
    // Checks what the last load and fill left, so it shows that FillSetList sorted. Equal names
    // pass.
    if (!std::is_sorted(qv::State.PlayerSets.begin(), qv::State.PlayerSets.end(),
                        [](const auto& a, const auto& b) { return a.nameBefore(b); }))
        throw std::runtime_error("not sorted");
    // Each ratio divides by the plain sort: 3000 against 2000 prints 1.50.
    std::printf("%-10s %12.0f %10.0f %6.2f %10.0f %6.2f %10.0f %6.2f %10.0f %6.2f\n", order.c_str(), plain, load,
                load / plain, sort, sort / plain, fill, fill / plain, all, all / plain);
}

}  // namespace

int main() {
    std::printf("10,000 Player Sets; times in microseconds (best of 7), ratios against std::sort of the same "
                "records\n");
    // The widths match the row format in measure.
    std::printf("%-10s %12s %10s %6s %10s %6s %10s %6s %10s %6s\n", "names", "std::sort", "load", "ratio",
                "sort", "ratio", "fill", "ratio", "load+fill", "ratio");
    for (const char* order : {"random", "sorted", "reversed", "all equal"}) measure(order);
    return 0;
}
