// Start-up, the return from a player, and a burst of keys, in a pseudo-terminal of 80 x 25, side
// by side with nnn, a floor (a plain program that lists the directory with getdents64 and prints
// the count) and two limit programs (bench/limit/): the least a program must do to start and show
// the same frame, and to be back from the same player with the whole frame written again.
//
// Start-up: exec to the first complete window, then the quit key to the exit, in four shapes of
// directory (plain module names, names of 200 bytes, names that need an alias, subdirectories)
// of 1,000, 100,000 and 1,000,000 entries; Quorvane, nnn, the floor and the limit take turns in each round,
// so a change in the machine's load falls on all three. Peak memory is the exit's rusage.
//
// Ready for keys after a player run: the player tells the benchmark its pid, waits for a word
// and ends; the moment its end is reported a key goes to the program, and what is timed is from
// that end to the last byte of the key's effect on the screen (Down: the next file highlighted).
// nnn plays the same file with the same player as its cli opener (its effect: the status line's
// count moves on); the return limit program runs the same player line and writes its frame.
//
// A burst: 100 Down keys in one write after start-up, until the 101st file is shown highlighted
// (nnn: its status line shows 101/N).
//
// Every program is exec'd by the tests' harness (tests/support/pty_terminal, libvterm), so the
// harness's own work counts alike on every side; a frame ends at the moment its last byte is read,
// not when the quiet period that shows it complete runs out. Medians; the closing table gives
// each ratio and its target (for measures taken side by side in each round, the median of the
// rounds' ratios). A missed target is a finding.
//
// The 1,000,000-entry rows take a run of their own, --benchmark_filter='/1000000/': it makes
// 4,000,000 entries first and nnn takes seconds a start there, 9 to 19 minutes in all on a
// shared machine of 15 cores, by its load. --benchmark_filter='/1000/|/100000/|JukeBoxFeed'
// gives the rest in about 3.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <cstdio>
#include <filesystem>
#include <set>
#include <thread>

#include "installed_program.h"
#include "startup/pty_timing.h"
#include "startup/shapes.h"
#include "support/program_world.h"
#include "terminal/glyph_table.h"
#include "terminal/terminal_caps.h"
#include "terminal/terminal_painter.h"

namespace {

using namespace bench;
namespace fs = std::filesystem;
using qvtest::PtyOptions;

constexpr int kSizes[] = {1000, 100000, 1000000};
constexpr int kBurst = 100;

// A music directory is not being written while the program starts. The program keeps a listing
// only of a directory whose time is at least two seconds old (a younger one may still change
// within its timestamp's granularity), so a new directory ages first.
void letAge(const fs::path& dir) {
    const auto age = fs::file_time_type::clock::now() - fs::last_write_time(dir);
    if (age < 3s) std::this_thread::sleep_for(3s - age);
}

// Quorvane installed in a temporary directory with one Player Set for *.MOD whose player tells
// its pid through one FIFO and ends once a word comes through the other; the directories made
// when a benchmark first needs them; an empty home for nnn and the shell.
class World {
public:
    World() {
        fs::create_directories(home());
        if (::mkfifo(fifo("ready").c_str(), 0600) != 0 || ::mkfifo(fifo("go").c_str(), 0600) != 0)
            throw std::runtime_error("cannot make the player's FIFOs");
        ready_ = ::open(fifo("ready").c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        p_.addPlayer("signal", "echo $$ > '" + fifo("ready").string() + "'\nread word < '" + fifo("go").string() + "'");
        p_.writeConfig({qvtest::ProgramWorld::playerSet("Bench", "signal", "*.MOD", "", "", 1)});
    }
    ~World() { ::close(ready_); }

    const fs::path& dir(Shape s, int count) {
        auto [it, made] = dirs_.try_emplace(std::string(shapeName(s)) + std::to_string(count));
        if (made) {
            it->second = p_.music() / it->first;
            makeShape(it->second, s, count);
            letAge(it->second);
        }
        return it->second;
    }

    PtyOptions quorvane(const fs::path& dir) const { return in(dir, p_.options()); }
    PtyOptions nnn(const fs::path& dir) const { return in(dir, running({"nnn"})); }
    PtyOptions floor(const fs::path& dir) const { return in(dir, running({QV_LIST_FLOOR, dir.string()})); }
    // nnn with the same player as its opener, run in the foreground as a player is.
    PtyOptions nnnPlaying(const fs::path& dir) const {
        PtyOptions o = in(dir, running({"nnn", "-c"}));
        o.env.push_back("NNN_OPENER=" + (p_.bin() / "signal").string());
        return o;
    }
    PtyOptions startupLimit(const fs::path& dir, Shape s) { return in(dir, running({QV_STARTUP_LIMIT, dir.string(), frameFile(s)})); }
    PtyOptions returnLimit(const fs::path& dir) {
        const std::string file = (dir / entryName(Shape::Plain, 0)).string();
        return in(dir, running({QV_RETURN_LIMIT, frameFile(Shape::Plain), (p_.bin() / "signal").string(), file}));
    }

    // The pid the player sends once it runs; the output is read meanwhile.
    int playerPid(PtyTerminal& t) const {
        const auto until = Clock::now() + kTimeout;
        std::string text;
        while (text.empty() || text.back() != '\n') {
            char buf[32];
            const ssize_t n = ::read(ready_, buf, sizeof buf);
            if (n > 0) text.append(buf, static_cast<std::size_t>(n));
            else t.pump(1ms);
            if (Clock::now() > until) throw std::runtime_error("the player did not start:\n" + t.screenText());
        }
        return std::stoi(text);
    }
    void releasePlayer() const {
        const int fd = ::open(fifo("go").c_str(), O_WRONLY | O_CLOEXEC);
        if (fd < 0 || ::write(fd, "go\n", 3) != 3) throw std::runtime_error("cannot release the player");
        ::close(fd);
    }

    // quorvane.ini beside DULVO.CFG: every setting written out at its default but natural-order
    // as asked, or none at all.
    void writeSettings(bool present, bool natural = false) const {
        const fs::path ini = p_.config().parent_path() / "quorvane.ini";
        if (!present) {
            fs::remove(ini);
            return;
        }
        std::FILE* f = std::fopen(ini.c_str(), "w");
        if (f == nullptr) throw std::runtime_error("cannot write " + ini.string());
        std::fputs(natural ? "natural-order = yes\n" : "natural-order = no\n", f);
        std::fputs("long-names = no\nfill-terminal = no\nkeep-queue = no\nhold-after-play = never\n", f);
        std::fclose(f);
    }
private:
    static PtyOptions running(std::vector<std::string> argv) {
        PtyOptions o;
        o.argv = std::move(argv);
        return o;
    }
    fs::path home() const { return p_.dir() / "home"; }
    // The program's main window over the first entries of a shape, painted whole for the
    // benchmark's terminal, in a file the limit programs write as their frame.
    std::string frameFile(Shape s) {
        const fs::path file = p_.dir() / (std::string("frame-") + shapeName(s));
        if (!fs::exists(file)) {
            const std::string bytes = paintedFrame(s);
            std::FILE* f = std::fopen(file.c_str(), "wb");
            if (f == nullptr || std::fwrite(bytes.data(), 1, bytes.size(), f) != bytes.size() || std::fclose(f) != 0)
                throw std::runtime_error("cannot write " + file.string());
        }
        return file.string();
    }
    static std::string paintedFrame(Shape s) {
        qvtest::ProgramWorld w;
        for (int i = 0; i < 40; ++i) {
            if (s == Shape::Subdirs) w.mkdir("MUSIC/" + entryName(s, i));
            else w.touch("MUSIC/" + entryName(s, i));
        }
        w.writeConfig({qvtest::ProgramWorld::playerSet("Bench", "signal", "*.MOD", "", "", 1)});
        w.cd("C:\\MUSIC");
        w.start();
        w.runUntilIdle();
        std::optional<term::TerminalCaps> caps = term::TerminalCaps::load("xterm-256color");
        if (!caps) throw std::runtime_error("no terminfo entry for xterm-256color");
        const term::GlyphTable glyphs(true);
        std::string bytes;
        term::TerminalPainter painter(*caps, glyphs, "", [&](std::string_view b) { bytes.append(b); });
        painter.setTerminalSize(25, 80);
        painter.present(w.screen());
        return bytes;
    }
    fs::path fifo(const char* name) const { return p_.dir() / name; }
    PtyOptions in(const fs::path& dir, PtyOptions o) const {
        o.cwd = dir;
        o.env.push_back("HOME=" + home().string());
        return o;
    }
    qvtest::InstalledProgram p_;
    std::map<std::string, fs::path> dirs_;
    int ready_ = -1;
};

World& world() {
    static World w;
    return w;
}

bool mainWindowShown(const PtyTerminal& t, Shape s) {
    return t.contains("Quorvane") && t.contains(shownStart(s, 0)) && t.contains("Player Config:");
}

// The background of the first cell of `text` on the screen, or nullopt when it is not shown.
std::optional<int> backgroundAt(const PtyTerminal& t, const std::string& text) {
    for (int r = 0; r < 25; ++r) {
        const std::string row = t.row(r);
        const std::size_t at = row.find(text);
        if (at == std::string::npos) continue;
        // Columns count characters: the bytes before, less UTF-8 continuation bytes.
        const int col = static_cast<int>(std::count_if(row.begin(), row.begin() + static_cast<long>(at),
                                                       [](char c) { return (c & 0xC0) != 0x80; }));
        return t.background(r, col);
    }
    return std::nullopt;
}

// The file list's own background, taken from file 1 at start-up (file 0 is highlighted).
int listBackground(const PtyTerminal& t) {
    const std::optional<int> bg = backgroundAt(t, shownStart(Shape::Plain, 1));
    if (!bg) throw std::runtime_error("file 1 is not shown:\n" + t.screenText());
    return *bg;
}

bool highlighted(const PtyTerminal& t, int file, int listBg) {
    const std::optional<int> bg = backgroundAt(t, shownStart(Shape::Plain, file));
    return bg && *bg != listBg;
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

void keep(const std::string& name, const Run& r) {
    samples()[name + " total"].push_back(r.total);
    samples()[name + " frame"].push_back(r.frame);
    samples()[name + " rss"].push_back(r.rssMb);
}

std::string caseName(const char* program, Shape s, int count) {
    return std::string(program) + " " + shapeName(s) + " " + std::to_string(count);
}

template <typename F>
void guarded(benchmark::State& state, F&& body) {
    try {
        body();
    } catch (const std::exception& e) {
        state.SkipWithError(e.what());
    }
}

// One round: the floor, the limit program, Quorvane and nnn, one after the other.
void startupRound(Shape s, int count, benchmark::State& state) {
    const fs::path& d = world().dir(s, count);
    {
        const auto start = Clock::now();
        PtyTerminal t(world().floor(d));
        const ExitWatch watch(t.pid());
        const ExitWatch::Exit end = watch.wait(t);
        reap(t);
        if (!t.contains(std::to_string(count) + " entries")) throw std::runtime_error(t.screenText());
        samples()[caseName("floor", s, count) + " total"].push_back(seconds(end.at - start));
    }
    // The limit's frame is the program's, painted in process over a few of the shape's names: the
    // window is what shows it drawn, whatever those names look like there.
    keep(caseName("limit", s, count),
         startFrameQuit(world().startupLimit(d, s),
                        [&](const PtyTerminal& t) { return t.contains("Quorvane") && t.contains("Player Config:"); },
                        [](PtyTerminal& t) { t.type("q"); }));
    const Run q = startFrameQuit(world().quorvane(d), [&](const PtyTerminal& t) { return mainWindowShown(t, s); },
                                 [](PtyTerminal& t) { t.alt('x'); });
    keep(caseName("quorvane", s, count), q);
    state.SetIterationTime(q.total);
    state.counters["frame_ms"] = q.frame * 1e3;
    state.counters["rss_MB"] = q.rssMb;
    keep(caseName("nnn", s, count),
         startFrameQuit(world().nnn(d), [&](const PtyTerminal& t) { return t.contains(shownStart(s, 0)); },
                        [](PtyTerminal& t) { t.type("q"); }));
}

void BM_Startup(benchmark::State& state, Shape s, int count) {
    guarded(state, [&] {
        for (auto _ : state) startupRound(s, count, state);
    });
}

// One session of `rounds` player runs, each from the player's end to the key's effect drawn.
// `play` starts a run of file k, `key` sends the key, `shown` tells when its effect is complete.
void playerRounds(PtyTerminal& t, int rounds, const std::string& name, const std::function<void(int)>& play,
                  const std::function<void()>& key, const std::function<bool(int)>& shown) {
    for (int k = 0; k < rounds; ++k) {
        play(k);
        const EndWatch end(world().playerPid(t));
        world().releasePlayer();
        const auto gone = end.wait();
        key();
        const auto drawn = frameDrawn(t, [&] { return shown(k); });
        samples()[name].push_back(seconds(drawn - gone));
    }
}

// The limit program plays the same file with the same player; from the player's end to its
// whole frame written again.
void limitRounds(const fs::path& d, int count, int rounds) {
    PtyTerminal t(world().returnLimit(d));
    frameDrawn(t, [&] { return mainWindowShown(t, Shape::Plain); });
    playerRounds(
        t, rounds, "limit ready " + std::to_string(count), [&](int) { t.type("p"); }, [] {},
        [&](int) { return mainWindowShown(t, Shape::Plain); });
    t.type("q");
    reap(t);
}

// nnn plays the highlighted file with its opener, then Down: its status line counts on.
void nnnRounds(const fs::path& d, int count, int rounds) {
    PtyTerminal n(world().nnnPlaying(d));
    frameDrawn(n, [&] { return n.contains(shownStart(Shape::Plain, 0)); });
    const std::string of = "/" + std::to_string(count);
    playerRounds(
        n, rounds, "nnn ready " + std::to_string(count), [&](int) { n.press(tk::Key::Enter); },
        // Down as nnn's terminfo names it (kcud1): the emulator sends the other form while nnn,
        // just back from the player, has not yet asked for the keypad's, which nnn would take for
        // three keys. A person sees the list first; the benchmark does not wait for it.
        [&] { n.type("\x1bOB"); }, [&](int k) { return n.contains(std::to_string(k + 2) + of); });
    n.type("q");
    reap(n);
}

void BM_ReadyAfterPlayer(benchmark::State& state, int count, int rounds) {
    guarded(state, [&] {
        const fs::path& d = world().dir(Shape::Plain, count);
        for (auto _ : state) {
            limitRounds(d, count, rounds);
            nnnRounds(d, count, rounds);
            PtyTerminal t(world().quorvane(d));
            frameDrawn(t, [&] { return mainWindowShown(t, Shape::Plain); });
            const int listBg = listBackground(t);
            const auto start = samples()["quorvane ready " + std::to_string(count)].size();
            playerRounds(
                t, rounds, "quorvane ready " + std::to_string(count), [&](int) { t.press(tk::Key::Enter); },
                [&] { t.press(tk::Key::Down); },
                [&](int k) { return t.altScreen() && highlighted(t, k + 1, listBg); });
            state.SetIterationTime(samples()["quorvane ready " + std::to_string(count)][start]);
            t.alt('x');
            reap(t);
        }
    });
}

// From the 100 keys' one write to the last byte of the frame that shows the 101st entry current.
double burst(PtyTerminal& t, const std::function<bool()>& done) {
    const auto sent = Clock::now();
    t.together([&] {
        for (int i = 0; i < kBurst; ++i) t.press(tk::Key::Down);
    });
    return seconds(frameDrawn(t, done) - sent);
}

void BM_KeyBurst(benchmark::State& state, int count) {
    guarded(state, [&] {
        const fs::path& d = world().dir(Shape::Plain, count);
        for (auto _ : state) {
            PtyTerminal q(world().quorvane(d));
            frameDrawn(q, [&] { return mainWindowShown(q, Shape::Plain); });
            const int listBg = listBackground(q);
            const double quorvane = burst(q, [&] { return highlighted(q, kBurst, listBg); });
            samples()["quorvane burst"].push_back(quorvane);
            state.SetIterationTime(quorvane);
            q.alt('x');
            reap(q);
            PtyTerminal n(world().nnn(d));
            frameDrawn(n, [&] { return n.contains(shownStart(Shape::Plain, 0)); });
            const std::string status = std::to_string(kBurst + 1) + "/" + std::to_string(count);
            samples()["nnn burst"].push_back(burst(n, [&] { return n.contains(status); }));
            n.type("q");
            reap(n);
        }
    });
}

// The memory a process holds now (not its peak), from its status.
double residentMb(int pid) {
    std::FILE* f = std::fopen(("/proc/" + std::to_string(pid) + "/status").c_str(), "r");
    if (f == nullptr) throw std::runtime_error("no status of the program");
    char line[256];
    long kb = -1;
    while (kb < 0 && std::fgets(line, sizeof line, f) != nullptr) std::sscanf(line, "VmRSS: %ld kB", &kb);
    std::fclose(f);
    if (kb < 0) throw std::runtime_error("no VmRSS in the program's status");
    return double(kb) / 1024.0;
}

// Memory given back: started in a directory of `count` names of 200 bytes, the program goes up to
// its parent and into the 1,000-file directory beside it; what it holds there, against a fresh
// start in that directory.
void BM_MemoryAfterBigDirectory(benchmark::State& state, int count) {
    guarded(state, [&] {
        const fs::path& big = world().dir(Shape::Long, count);
        const fs::path& small = world().dir(Shape::Plain, 1000);
        for (auto _ : state) {
            PtyTerminal fresh(world().quorvane(small));
            frameDrawn(fresh, [&] { return mainWindowShown(fresh, Shape::Plain); });
            samples()["rss fresh in 1000"].push_back(residentMb(fresh.pid()));
            fresh.alt('x');
            reap(fresh);
            PtyTerminal t(world().quorvane(big));
            frameDrawn(t, [&] { return mainWindowShown(t, Shape::Long); });
            t.alt('d');
            t.press(tk::Key::Up);
            t.press(tk::Key::Enter);  // the parent, music/
            frameDrawn(t, [&] { return t.contains("plain1000"); });
            t.type("plain1000");
            t.press(tk::Key::Enter);
            frameDrawn(t, [&] { return mainWindowShown(t, Shape::Plain) && !t.contains("SONG0001000"); });
            const double after = residentMb(t.pid());
            samples()["rss 1000 after " + std::to_string(count)].push_back(after);
            state.SetIterationTime(after / 1000.0);  // reported as "ms": MB / 1000
            t.alt('x');
            reap(t);
        }
    });
}

// The JukeBox fed in bulk: its two measures against the start-up in 10,000 files of the same run,
// taken in process by bench_jukebox_feed_bench, run as a process of its own so that they stand in
// this table as they do alone.
void BM_JukeBoxFeed(benchmark::State& state) {
    guarded(state, [&] {
        for (auto _ : state) {
            std::FILE* p = ::popen("'" QV_JUKEBOX_FEED_BENCH "' --figures", "r");
            if (p == nullptr) throw std::runtime_error("cannot run " QV_JUKEBOX_FEED_BENCH);
            double startup = 0, insert = 0, restore = 0;
            const int read = std::fscanf(p, "%lf %lf %lf", &startup, &insert, &restore);
            if (::pclose(p) != 0 || read != 3) throw std::runtime_error(QV_JUKEBOX_FEED_BENCH " gave no figures");
            samples()["feed start-up 10000"].push_back(startup);
            samples()["feed insert 10000"].push_back(insert);
            samples()["feed restore 10000"].push_back(restore);
            state.SetIterationTime(restore / 1e6);
        }
    });
}

// A start with a settings file of every setting at its default, against one without, side by side.
void BM_StartupWithSettings(benchmark::State& state) {
    guarded(state, [&] {
        const fs::path& d = world().dir(Shape::Plain, 1000);
        for (auto _ : state) {
            const auto shown = [&](const PtyTerminal& t) { return mainWindowShown(t, Shape::Plain); };
            const auto quit = [](PtyTerminal& t) { t.alt('x'); };
            world().writeSettings(false);
            const Run without = startFrameQuit(world().quorvane(d), shown, quit);
            world().writeSettings(true);
            const Run with = startFrameQuit(world().quorvane(d), shown, quit);
            world().writeSettings(false);
            samples()["start-up 1000 without settings"].push_back(without.total);
            samples()["start-up 1000 with settings"].push_back(with.total);
            state.SetIterationTime(with.total);
        }
    });
}

// Natural order against the name order, side by side in each round, in the start-up's directory.
void BM_StartupNatural(benchmark::State& state, int count) {
    guarded(state, [&] {
        const fs::path& d = world().dir(Shape::Plain, count);
        const std::string n = std::to_string(count);
        for (auto _ : state) {
            const auto shown = [&](const PtyTerminal& t) { return mainWindowShown(t, Shape::Plain); };
            const auto quit = [](PtyTerminal& t) { t.alt('x'); };
            world().writeSettings(true, false);
            const Run plain = startFrameQuit(world().quorvane(d), shown, quit);
            world().writeSettings(true, true);
            const Run natural = startFrameQuit(world().quorvane(d), shown, quit);
            world().writeSettings(false);
            samples()["start-up " + n + " name order"].push_back(plain.total);
            samples()["start-up " + n + " natural order"].push_back(natural.total);
            state.SetIterationTime(natural.total);
        }
    });
}

void registerAll() {
    const auto timed = [](benchmark::internal::Benchmark* b, int repetitions) {
        b->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(repetitions)->ReportAggregatesOnly(true);
    };
    for (int count : kSizes)
        for (Shape s : kShapes) {
            const std::string name = std::string("Startup/") + shapeName(s) + "/" + std::to_string(count) + "/";
            timed(benchmark::RegisterBenchmark(name.c_str(), BM_Startup, s, count), count >= 1000000 ? 3 : 9);
        }
    timed(benchmark::RegisterBenchmark("ReadyAfterPlayer/plain/100000/", BM_ReadyAfterPlayer, 100000, 20), 3);
    timed(benchmark::RegisterBenchmark("ReadyAfterPlayer/plain/1000000/", BM_ReadyAfterPlayer, 1000000, 10), 2);
    timed(benchmark::RegisterBenchmark("KeyBurst/plain/100000/", BM_KeyBurst, 100000), 9);
    timed(benchmark::RegisterBenchmark("StartupWithSettings/plain/1000/", BM_StartupWithSettings), 9);
    timed(benchmark::RegisterBenchmark("StartupNatural/plain/100000/", BM_StartupNatural, 100000), 9);
    timed(benchmark::RegisterBenchmark("StartupNatural/plain/1000000/", BM_StartupNatural, 1000000), 3);
    timed(benchmark::RegisterBenchmark("JukeBoxFeed/10000/", BM_JukeBoxFeed), 1);
    timed(benchmark::RegisterBenchmark("MemoryAfterBigDirectory/long/100000/", BM_MemoryAfterBigDirectory, 100000), 3);
    timed(benchmark::RegisterBenchmark("MemoryAfterBigDirectory/long/1000000/", BM_MemoryAfterBigDirectory, 1000000), 2);
}

void printRatio(const std::string& what, const std::optional<double>& ratio, double target) {
    if (!ratio) {
        std::printf("  %-72s %7s   <= %-4.3g  n/a\n", what.c_str(), "n/a", target);
        return;
    }
    std::printf("  %-72s %6.2fx   <= %-4.3g  %s\n", what.c_str(), *ratio, target, *ratio <= target ? "met" : "MISSED");
}

// Two measures taken side by side in every round: the median of the rounds' own ratios, so a
// round in which the machine was busy for both counts as one ratio, not as two outliers (the
// floor's time at 100,000 entries moves by a third from one round to the next). Measures taken
// in runs of their own: the ratio of their medians.
std::optional<double> ratioOf(const std::string& measured, const std::string& against, bool sameRound) {
    const auto a = samples().find(measured), b = samples().find(against);
    if (a == samples().end() || b == samples().end()) return std::nullopt;
    if (!sameRound || a->second.size() != b->second.size()) {
        const std::optional<double> ma = median(measured), mb = median(against);
        if (!ma || !mb) return std::nullopt;
        return *ma / *mb;
    }
    std::vector<double>& ratios = samples()[measured + " / " + against];
    ratios.clear();
    for (std::size_t i = 0; i < a->second.size(); ++i) ratios.push_back(a->second[i] / b->second[i]);
    return median(measured + " / " + against);
}

// Below 10 ms (a return from a player, a burst) a tenth of a millisecond is too coarse.
std::string ms(const std::optional<double>& v) {
    char s[32];
    if (v) std::snprintf(s, sizeof s, *v < 0.01 ? "%.2f" : "%.1f", *v * 1e3);
    return v ? s : "n/a";
}

std::string mb(const std::optional<double>& v) {
    char s[32];
    if (v) std::snprintf(s, sizeof s, "%.1f", *v);
    return v ? s : "n/a";
}

void printMedians() {
    std::printf("\nMedians, 80 x 25 pseudo-terminal: exec to frame to exit, ms (first frame); peak RSS, MB\n");
    std::printf("  %-16s %21s %21s %9s %13s\n", "shape, entries", "Quorvane", "nnn", "floor", "RSS Q / nnn");
    for (int count : kSizes)
        for (Shape s : kShapes) {
            const auto at = [&](const char* program, const char* what) { return median(caseName(program, s, count) + " " + what); };
            if (!at("quorvane", "total") && !at("floor", "total")) continue;
            std::printf("  %-8s %7d %11s (%7s) %11s (%7s) %9s %6s / %s\n", shapeName(s), count, ms(at("quorvane", "total")).c_str(),
                        ms(at("quorvane", "frame")).c_str(), ms(at("nnn", "total")).c_str(), ms(at("nnn", "frame")).c_str(),
                        ms(at("floor", "total")).c_str(), mb(at("quorvane", "rss")).c_str(), mb(at("nnn", "rss")).c_str());
        }
    for (int count : {100000, 1000000}) {
        const std::string n = std::to_string(count);
        std::printf("  ready for keys after a player run, %7d files: Quorvane %s ms, nnn %s ms, limit %s ms\n", count,
                    ms(median("quorvane ready " + n)).c_str(), ms(median("nnn ready " + n)).c_str(),
                    ms(median("limit ready " + n)).c_str());
    }
    std::printf("  %d keys at once, 100000 files, until the last is drawn: Quorvane %s ms, nnn %s ms\n", kBurst,
                ms(median("quorvane burst")).c_str(), ms(median("nnn burst")).c_str());
}

// Each measure: what it compares, the two medians (by their sample names), and the target.
struct Target {
    std::string what;
    std::string measured, against;
    double target;
    bool sameRound = true;  // both are measured in each round (start-up, the burst)
};

// What a program's peak holds beyond the names' own bytes, per run: the record, order and kept
// listing each entry costs, which is what one program can do better than another.
std::string beyondNames(const char* program, Shape s, int count) {
    const std::string rss = caseName(program, s, count) + " rss";
    const double names = double(count) * double(entryName(s, 0).size()) / (1024.0 * 1024.0);
    std::vector<double>& beyond = samples()[rss + " beyond names"];
    beyond.clear();
    for (double r : samples()[rss]) beyond.push_back(r - names);
    return rss + " beyond names";
}

// Every start-up shape at 100,000 entries against its limit program and against nnn.
std::vector<Target> startupTargets() {
    std::vector<Target> rows;
    for (Shape s : kShapes) {
        const std::string q = caseName("quorvane", s, 100000) + " total";
        const std::string shape = std::string("start-up, 100,000 ") + shapeName(s) + " entries, vs ";
        rows.push_back({shape + "limit", q, caseName("limit", s, 100000) + " total", 1.15});
        rows.push_back({shape + "nnn", q, caseName("nnn", s, 100000) + " total", 0.25});
    }
    return rows;
}

void printTargets() {
    const auto of = [](const char* program, Shape s, int count, const char* what) {
        return caseName(program, s, count) + " " + what;
    };
    std::vector<Target> targets = {
        {"ready for keys after a player run, 100,000 files, vs nnn", "quorvane ready 100000", "nnn ready 100000", 1.0, false},
        {"ready for keys after a player run, 100,000 files, vs limit", "quorvane ready 100000", "limit ready 100000", 1.15, false},
        {"ready for keys after a player run, 1,000,000 files, vs nnn", "quorvane ready 1000000", "nnn ready 1000000", 1.0, false},
        {"ready for keys after a player run, 1,000,000 files, vs limit", "quorvane ready 1000000", "limit ready 1000000", 1.15, false},
        {"peak RSS beyond the names, 1,000,000 long names, vs nnn", beyondNames("quorvane", Shape::Long, 1000000),
         beyondNames("nnn", Shape::Long, 1000000), 0.5},
        {"peak RSS beyond the names, 1,000,000 plain names, vs nnn", beyondNames("quorvane", Shape::Plain, 1000000),
         beyondNames("nnn", Shape::Plain, 1000000), 0.5},
        {"100 keys sent at once in 100,000 files, until the last is drawn, vs nnn", "quorvane burst", "nnn burst", 1.0},
        {"Insert on a tree of 10,000 files, vs a start listing 10,000 (in process)",
         "feed insert 10000", "feed start-up 10000", 1.2},
        {"a start restoring a queue of 10,000, vs listing 10,000 (in process)", "feed restore 10000",
         "feed start-up 10000", 1.2},
        {"start-up, 100,000 plain files, natural order vs name order", "start-up 100000 natural order",
         "start-up 100000 name order", 1.05},
        {"start-up, 1,000,000 plain files, natural order vs name order", "start-up 1000000 natural order",
         "start-up 1000000 name order", 1.05},
        {"start-up, 1,000 plain files, with a settings file vs without", "start-up 1000 with settings",
         "start-up 1000 without settings", 1.1},
        {"RSS in 1,000 files after 1,000,000 long names, vs a fresh start there", "rss 1000 after 1000000",
         "rss fresh in 1000", 1.5, false},
        {"RSS in 1,000 files after 100,000 long names, vs a fresh start there", "rss 1000 after 100000",
         "rss fresh in 1000", 1.5, false},
        {"peak RSS, 1,000,000 plain names, vs limit", of("quorvane", Shape::Plain, 1000000, "rss"),
         of("limit", Shape::Plain, 1000000, "rss"), 1.5},
        {"peak RSS, 100,000 plain files, vs nnn", of("quorvane", Shape::Plain, 100000, "rss"),
         of("nnn", Shape::Plain, 100000, "rss"), 0.8},
        {"start-up, 100,000 plain files, vs floor", of("quorvane", Shape::Plain, 100000, "total"),
         of("floor", Shape::Plain, 100000, "total"), 1.3},
        {"(no target) fixed cost: start-up, 1,000 plain files, vs limit", of("quorvane", Shape::Plain, 1000, "total"),
         of("limit", Shape::Plain, 1000, "total"), 99},
    };
    for (Target& t : startupTargets()) targets.push_back(std::move(t));
    std::printf("\n  %-72s %7s   %-8s %s\n", "measure", "ratio", "target", "result");
    for (const Target& t : targets) printRatio(t.what, ratioOf(t.measured, t.against, t.sameRound), t.target);
    for (int count : {100000, 1000000}) {
        const std::optional<double> l = median("limit ready " + std::to_string(count));
        std::printf("  limit: from the player's end to the whole frame written again, %d files: %s ms\n", count, ms(l).c_str());
    }
    const std::optional<double> l = median(caseName("limit", Shape::Plain, 100000) + " total");
    std::printf("  limit: read, sort and show 100,000 plain files, then quit: %s ms\n", ms(l).c_str());
}

}  // namespace

int main(int argc, char** argv) {
    registerAll();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    printMedians();
    printTargets();
    std::fflush(stdout);  // the table shows while the entries made for the run are still being removed
    return 0;
}
