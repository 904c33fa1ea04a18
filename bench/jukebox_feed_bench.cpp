// The JukeBox fed in bulk, in process on the headless screen: Insert in the directory list on a
// tree of 10,000 files in 100 directories until the JukeBox holds them, and a start that restores
// a kept queue of 10,000 entries (keep-queue), each against the start-up that lists a directory of
// 10,000 files, measured in the same run. Target: under 1.2 times that start-up. Best of five.
// With --figures it prints the three times alone, in microseconds, for the start-up benchmark's
// table, which runs it as a process of its own: the program's state (its globals, its heap) is
// then a fresh start's, whatever the start-up benchmark did before.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "DULVO1/main_window.h"
#include "GLOBAL/state.h"
#include "forms/JBox.h"
#include "support/program_world.h"
#include "toolkit/list_box.h"

namespace bench::feed {

using Clock = std::chrono::steady_clock;
constexpr int kDirs = 100, kPerDir = 100;

inline double Micros(Clock::time_point since) {
    return std::chrono::duration<double, std::micro>(Clock::now() - since).count();
}

inline double BestOf(const std::function<double()>& run) {
    double best = 1e300;
    for (int i = 0; i < 5; ++i) best = std::min(best, run());
    return best;
}

inline std::string Name(int i) {
    char name[16];
    std::snprintf(name, sizeof name, "F%05d.MOD", i);
    return name;
}

// A world whose C:\TREE holds D000 to D099 with 100 modules each, and C:\FLAT the same 10,000
// modules in one directory.
inline std::unique_ptr<qvtest::ProgramWorld> MakeWorld() {
    auto w = std::make_unique<qvtest::ProgramWorld>();
    for (int d = 0; d < kDirs; ++d) {
        char dir[16];
        std::snprintf(dir, sizeof dir, "TREE/D%03d/", d);
        for (int f = 0; f < kPerDir; ++f) w->touch(dir + Name(d * kPerDir + f));
    }
    for (int i = 0; i < kDirs * kPerDir; ++i) w->touch("FLAT/" + Name(i));
    return w;
}

// The start of the program in dir, after `prepare` has had the world; what it took.
inline double StartIn(const char* dir, const std::function<void(qvtest::ProgramWorld&)>& prepare) {
    auto w = MakeWorld();
    prepare(*w);
    w->cd(dir);
    const auto start = Clock::now();
    w->start();
    const double took = Micros(start);
    if (qv::State.Prefs.keepQueue && qv::JBox::lstJBox(0).listCount() != kDirs * kPerDir)
        std::fprintf(stderr, "the kept queue was not restored whole\n");
    return took;
}

// JUKEBOX.M3U naming the 10,000 files of C:\FLAT, and keep-queue on.
inline void KeepQueueOfFlat(qvtest::ProgramWorld& w) {
    std::string text = "#EXTM3U\n";
    for (int i = 0; i < kDirs * kPerDir; ++i) text += w.hostPath("FLAT/" + Name(i)).string() + "\n";
    std::ofstream(w.configPath().parent_path() / "JUKEBOX.M3U") << text;
    qv::State.Prefs.keepQueue = true;
}

inline double InsertTree() {
    auto w = MakeWorld();
    w->cd("C:\\");
    w->start();
    w->app().setFocus(w->dir2());
    for (int i = 0; i < w->dir2().listCount(); ++i)
        if (w->dir2().item(i) == "C:\\TREE") w->dir2().setListIndex(i);
    const auto start = Clock::now();
    qv::QueueTreeCommand();
    const double took = Micros(start);
    if (qv::JBox::lstJBox(0).listCount() != kDirs * kPerDir)
        std::fprintf(stderr, "Insert did not queue the whole tree\n");
    return took;
}


// Microseconds, best of five each.
struct Figures {
    double startup, insert, restore;
};

inline Figures measure() {
    Figures f{};
    f.startup = BestOf([] { return StartIn("C:\\FLAT", [](qvtest::ProgramWorld&) {}); });
    f.insert = BestOf(InsertTree);
    f.restore = BestOf([] { return StartIn("C:\\", KeepQueueOfFlat); });
    return f;
}

}  // namespace bench::feed

int main(int argc, char** argv) {
    const bench::feed::Figures f = bench::feed::measure();
    if (argc > 1 && std::string_view(argv[1]) == "--figures") {
        std::printf("%.1f %.1f %.1f\n", f.startup, f.insert, f.restore);
        return 0;
    }
    std::printf("%-58s %10s %8s %8s\n", "measure (best of 5)", "us", "ratio", "target");
    std::printf("%-58s %10.0f %8s %8s\n", "start-up listing 10,000 files (baseline)", f.startup, "1.00", "");
    std::printf("%-58s %10.0f %8.2f %8s\n", "Insert on 10,000 files in 100 directories, until queued", f.insert,
                f.insert / f.startup, "< 1.2");
    std::printf("%-58s %10.0f %8.2f %8s\n", "start restoring a kept queue of 10,000 entries", f.restore,
                f.restore / f.startup, "< 1.2");
    return 0;
}
