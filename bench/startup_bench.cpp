// Start-up in a pseudo-terminal of 80 x 25, side by side on one directory of 100,000 empty
// modules: Quorvane from exec to its first complete main window and out again (Alt+X); nnn doing
// the same (its first listing, then 'q'); and the floor, a plain program that lists the directory
// with getdents64 and prints the count. Also the peak memory of Quorvane and nnn, and a Play round
// trip in 10,000 files (Enter, a player that exits at once, the main window back and drawn)
// against start-up alone in that directory, in the same runs.
//
// All three are exec'd by the tests' harness (tests/support/pty_terminal, libvterm), so process
// start-up and the harness's own work count alike on every side. What is timed is the program:
// a frame ends at the moment its last byte is read, not when the quiet period that shows it
// complete runs out; an exit is the moment a pidfd reports it, not a polling loop's next turn.
// The emulator only lags that moment by the time it takes to take in one chunk of output.
//
// Targets: Quorvane / nnn <= 1.0, Quorvane / floor <= 2.0, peak RSS Quorvane <= nnn,
// round trip / start-up <= 1.5. A missed target is a finding, printed in the summary.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "installed_program.h"
#include "support/program_world.h"
#include "support/pty_terminal.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using qvtest::PtyOptions;
using qvtest::PtyTerminal;

constexpr int kBigFiles = 100000;
constexpr int kPlayFiles = 10000;
constexpr const char* kFirstFile = "SONG00000.MOD";
constexpr auto kQuiet = 150ms;  // no output for this long: the frame is complete
constexpr auto kTimeout = 60s;

double seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

void makeModules(const fs::path& dir, int count) {
    fs::create_directories(dir);
    for (int i = 0; i < count; ++i) {
        char name[16];
        std::snprintf(name, sizeof name, "SONG%05d.MOD", i);
        const std::string path = (dir / name).string();
        const int fd = ::open(path.c_str(), O_CREAT | O_WRONLY | O_CLOEXEC, 0644);
        if (fd < 0) throw std::runtime_error("cannot create " + path);
        ::close(fd);
    }
}

// A music directory is not being written while the program starts. The program keeps a listing
// only of a directory whose time is at least two seconds old (a younger one may still change
// within its timestamp's granularity), so a new directory ages first.
void letAge(const fs::path& dir) {
    const auto age = fs::file_time_type::clock::now() - fs::last_write_time(dir);
    if (age < 3s) std::this_thread::sleep_for(3s - age);
}

// Quorvane installed in a temporary directory (its DULVO.CFG made there, never in the build
// tree) with one Player Set for *.MOD whose player only leaves a mark; the two directories of
// modules; an empty home for nnn. Made once, at the first benchmark that needs it.
class World {
public:
    World() {
        makeModules(big(), kBigFiles);
        makeModules(small(), kPlayFiles);
        fs::create_directories(home());
        p_.addPlayer("quick", ": > '" + played().string() + "'");
        p_.writeConfig({qvtest::ProgramWorld::playerSet("Bench", "quick", "*.MOD", "", "", 1)});
        letAge(big());
        letAge(small());
    }
    fs::path big() const { return p_.music() / "BIG"; }
    fs::path small() const { return p_.music() / "PLAY"; }
    fs::path home() const { return p_.dir() / "home"; }
    fs::path played() const { return p_.dir() / "played"; }

    PtyOptions quorvane(const fs::path& dir) const { return in(dir, p_.options()); }
    PtyOptions nnn(const fs::path& dir) const {
        PtyOptions o;
        o.argv = {"nnn"};  // no options: its plain start, config and sessions from the empty home
        return in(dir, o);
    }
    PtyOptions floor(const fs::path& dir) const {
        PtyOptions o;
        o.argv = {QV_LIST_FLOOR, dir.string()};
        return in(dir, o);
    }

private:
    PtyOptions in(const fs::path& dir, PtyOptions o) const {
        o.cwd = dir;
        o.env.push_back("HOME=" + home().string());
        return o;
    }
    qvtest::InstalledProgram p_;
};

World& world() {
    static World w;
    return w;
}

// The child's end as a pidfd reports it, and its peak memory; the zombie is left for
// PtyTerminal::waitExit to reap, so the harness knows the status.
class ExitWatch {
public:
    struct Exit {
        Clock::time_point at;
        long maxRssKb;
    };
    explicit ExitWatch(int pid) : pid_(pid), fd_(static_cast<int>(::syscall(SYS_pidfd_open, pid, 0))) {
        if (fd_ < 0) throw std::runtime_error("pidfd_open failed");
    }
    ~ExitWatch() { ::close(fd_); }
    ExitWatch(const ExitWatch&) = delete;
    ExitWatch& operator=(const ExitWatch&) = delete;

    Exit wait(PtyTerminal& t) const {
        const auto until = Clock::now() + kTimeout;
        pollfd p{fd_, POLLIN, 0};
        for (;;) {
            t.settle(0ms, 0ms);  // room in the pseudo-terminal for the last output
            if (::poll(&p, 1, 100) > 0) break;
            if (Clock::now() > until) throw std::runtime_error("the program did not end:\n" + t.screenText());
        }
        const auto at = Clock::now();
        // The raw waitid fills in the rusage; WNOWAIT keeps the zombie.
        siginfo_t info{};
        rusage usage{};
        if (::syscall(SYS_waitid, P_PID, pid_, &info, WEXITED | WNOWAIT, &usage) != 0)
            throw std::runtime_error("waitid failed");
        return {at, usage.ru_maxrss};
    }

private:
    int pid_;
    int fd_;
};

// Reads output until `complete` holds and the program has been quiet for kQuiet; the moment its
// last byte came.
Clock::time_point frameDrawn(PtyTerminal& t, const std::function<bool()>& complete) {
    std::size_t seen = t.outputBytes();
    Clock::time_point last = Clock::now();
    const bool drawn = t.waitUntil([&] {
        const auto now = Clock::now();
        if (t.outputBytes() != seen) {
            seen = t.outputBytes();
            last = now;
            return false;
        }
        return now - last >= kQuiet && complete();
    }, kTimeout);
    if (!drawn) throw std::runtime_error("no complete frame:\n" + t.screenText());
    return last;
}

void reap(PtyTerminal& t) {
    const std::optional<int> status = t.waitExit(kTimeout);
    if (status != 0) throw std::runtime_error("the program failed:\n" + t.screenText());
}

bool mainWindowShown(const PtyTerminal& t) {
    return t.contains("Quorvane") && t.contains(kFirstFile) && t.contains("Player Config:");
}

struct Run {
    double frame = 0;  // exec to the first complete frame
    double total = 0;  // the frame, then the quit key to the exit
    double rssMb = 0;
};

Run startFrameQuit(const PtyOptions& o, const std::function<bool(const PtyTerminal&)>& shown,
                   const std::function<void(PtyTerminal&)>& quit) {
    const auto start = Clock::now();
    PtyTerminal t(o);
    const ExitWatch watch(t.pid());
    const auto frame = frameDrawn(t, [&] { return shown(t); });
    const auto key = Clock::now();
    quit(t);
    const ExitWatch::Exit end = watch.wait(t);
    reap(t);
    return {seconds(frame - start), seconds(frame - start) + seconds(end.at - key), end.maxRssKb / 1024.0};
}

// Every sample of the run, by name, for the summary's medians.
std::map<std::string, std::vector<double>>& samples() {
    static std::map<std::string, std::vector<double>> s;
    return s;
}

std::optional<double> median(const std::string& name) {
    auto it = samples().find(name);
    if (it == samples().end() || it->second.empty()) return std::nullopt;
    std::vector<double> v = it->second;
    std::sort(v.begin(), v.end());
    const std::size_t mid = v.size() / 2;
    return v.size() % 2 == 1 ? v[mid] : (v[mid - 1] + v[mid]) / 2;
}

// One benchmark iteration of a start-up run: its total as the time, the frame and peak memory as
// counters, each kept for the summary under `name`.
void report(benchmark::State& state, const std::string& name, const Run& r) {
    state.SetIterationTime(r.total);
    state.counters["frame_ms"] = r.frame * 1e3;
    state.counters["rss_MB"] = r.rssMb;
    samples()[name + " total"].push_back(r.total);
    samples()[name + " frame"].push_back(r.frame);
    samples()[name + " rss"].push_back(r.rssMb);
}

template <typename F>
void guarded(benchmark::State& state, F&& body) {
    try {
        body();
    } catch (const std::exception& e) {
        state.SkipWithError(e.what());
    }
}

void BM_QuorvaneStartup(benchmark::State& state) {
    guarded(state, [&] {
        const PtyOptions o = world().quorvane(world().big());
        for (auto _ : state) {
            report(state, "quorvane", startFrameQuit(o, mainWindowShown, [](PtyTerminal& t) { t.alt('x'); }));
        }
    });
}

void BM_NnnStartup(benchmark::State& state) {
    guarded(state, [&] {
        const PtyOptions o = world().nnn(world().big());
        const auto listed = [](const PtyTerminal& t) { return t.contains(kFirstFile); };
        for (auto _ : state) {
            report(state, "nnn", startFrameQuit(o, listed, [](PtyTerminal& t) { t.type("q"); }));
        }
    });
}

void BM_ListFloor(benchmark::State& state) {
    guarded(state, [&] {
        const PtyOptions o = world().floor(world().big());
        for (auto _ : state) {
            const auto start = Clock::now();
            PtyTerminal t(o);
            const ExitWatch watch(t.pid());
            const ExitWatch::Exit end = watch.wait(t);
            reap(t);
            if (!t.contains(std::to_string(kBigFiles) + " files")) throw std::runtime_error(t.screenText());
            state.SetIterationTime(seconds(end.at - start));
            samples()["floor total"].push_back(seconds(end.at - start));
        }
    });
}

// Start-up in the small directory, then Enter: the key to the main window back and quiet.
void BM_QuorvanePlayRoundTrip(benchmark::State& state) {
    guarded(state, [&] {
        const PtyOptions o = world().quorvane(world().small());
        const fs::path played = world().played();
        for (auto _ : state) {
            fs::remove(played);
            const auto start = Clock::now();
            PtyTerminal t(o);
            const ExitWatch watch(t.pid());
            const auto frame = frameDrawn(t, [&] { return mainWindowShown(t); });
            const auto key = Clock::now();
            t.press(tk::Key::Enter);
            // The window left for the player is the primary screen; back means the alternate one.
            const auto back = frameDrawn(t, [&] { return fs::exists(played) && t.altScreen() && mainWindowShown(t); });
            t.alt('x');
            watch.wait(t);
            reap(t);
            state.SetIterationTime(seconds(back - key));
            state.counters["startup_ms"] = seconds(frame - start) * 1e3;
            samples()["play round trip"].push_back(seconds(back - key));
            samples()["play start-up"].push_back(seconds(frame - start));
        }
    });
}

BENCHMARK(BM_QuorvaneStartup)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(12)->ReportAggregatesOnly(true);
BENCHMARK(BM_NnnStartup)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(12)->ReportAggregatesOnly(true);
BENCHMARK(BM_ListFloor)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(30)->ReportAggregatesOnly(true);
BENCHMARK(BM_QuorvanePlayRoundTrip)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(12)->ReportAggregatesOnly(true);

std::string figure(const std::optional<double>& v, double scale, const char* unit) {
    if (!v) return "n/a";
    char s[32];
    std::snprintf(s, sizeof s, "%.1f %s", *v * scale, unit);
    return s;
}

void printRatio(const char* what, const std::optional<double>& a, const std::optional<double>& b, double target) {
    if (!a || !b) {
        std::printf("  %-44s %8s   <= %.1f   n/a\n", what, "n/a", target);
        return;
    }
    const double ratio = *a / *b;
    std::printf("  %-44s %8.2f   <= %.1f   %s\n", what, ratio, target,
                ratio <= target ? "met" : "MISSED (finding)");
}

void printSummary() {
    std::printf("\nMedians, 80 x 25 pseudo-terminal, %d files (play: %d):\n", kBigFiles, kPlayFiles);
    std::printf("  %-44s %s (first frame %s)\n", "Quorvane, exec to frame to Alt+X exit",
                figure(median("quorvane total"), 1e3, "ms").c_str(), figure(median("quorvane frame"), 1e3, "ms").c_str());
    std::printf("  %-44s %s (first frame %s)\n", "nnn, exec to listing to 'q' exit",
                figure(median("nnn total"), 1e3, "ms").c_str(), figure(median("nnn frame"), 1e3, "ms").c_str());
    std::printf("  %-44s %s\n", "floor, exec to getdents64 count to exit", figure(median("floor total"), 1e3, "ms").c_str());
    std::printf("  %-44s %s / %s\n", "peak RSS Quorvane / nnn", figure(median("quorvane rss"), 1, "MB").c_str(),
                figure(median("nnn rss"), 1, "MB").c_str());
    std::printf("  %-44s %s (start-up to frame %s)\n", "Play round trip, Enter to window redrawn",
                figure(median("play round trip"), 1e3, "ms").c_str(), figure(median("play start-up"), 1e3, "ms").c_str());
    std::printf("\n  %-44s %8s   %-6s   %s\n", "ratio", "value", "target", "result");
    printRatio("Quorvane / nnn (start-up and exit)", median("quorvane total"), median("nnn total"), 1.0);
    printRatio("Quorvane / floor", median("quorvane total"), median("floor total"), 2.0);
    printRatio("peak RSS Quorvane / nnn", median("quorvane rss"), median("nnn rss"), 1.0);
    printRatio("play round trip / start-up (10,000 files)", median("play round trip"), median("play start-up"), 1.5);
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    printSummary();
    return 0;
}
