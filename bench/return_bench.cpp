// The return from a player in process: the program on the headless backend over a directory of
// N plain module names (100,000 unless told), and Enter played again and again with the
// recording interpreter, so that what is timed is the program's own part of a return: the
// windows unloaded, the main window loaded again (DULVO.CFG read, the lists made) and drawn. A
// profiler run on it (valgrind --tool=callgrind) shows where that time goes.
//   bench_return_bench [ENTRIES [RUNS [QUEUED]]]   QUEUED: JukeBox entries carried across each run
#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <thread>
#include <vector>

#include "forms/JBox.h"
#include "startup/shapes.h"
#include "support/program_world.h"
#include "toolkit/list_box.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// The listing is kept only of a directory at least two seconds old, as a music directory is.
void letAge(const fs::path& dir) {
    const auto age = fs::file_time_type::clock::now() - fs::last_write_time(dir);
    if (age < 3s) std::this_thread::sleep_for(3s - age);
}

double microsecondsOf(qvtest::ProgramWorld& w) {
    const auto start = std::chrono::steady_clock::now();
    w.press(tk::Key::Enter);
    w.runUntilIdle();
    w.screen();
    return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
}

// The JukeBox lists filled directly: what a queue of that length hands over.
void queue(int entries) {
    auto& names = qv::JBox::lstJBox(0);
    auto& dirs = qv::JBox::lstJBox(1);
    for (int i = 0; i < entries; ++i) {
        names.addItem(bench::entryName(bench::Shape::Plain, i), "/music/" + bench::entryName(bench::Shape::Plain, i));
        dirs.addItem("C:\\MUSIC");
    }
}

}  // namespace

int main(int argc, char** argv) {
    const int entries = argc > 1 ? std::stoi(argv[1]) : 100000;
    const int runs = argc > 2 ? std::stoi(argv[2]) : 200;
    const int queued = argc > 3 ? std::stoi(argv[3]) : 0;
    qvtest::ProgramWorld w;
    bench::makeShape(w.hostPath("MUSIC"), bench::Shape::Plain, entries);
    letAge(w.hostPath("MUSIC"));
    w.writeConfig({qvtest::ProgramWorld::playerSet("Bench", "PLAY", "*.MOD", "", "", 1)});
    w.cd("C:\\MUSIC");
    w.start();
    w.runUntilIdle();
    if (queued > 0) queue(queued);
    std::vector<double> took;
    for (int i = 0; i < runs; ++i) took.push_back(microsecondsOf(w));
    if (w.commandLines().size() != static_cast<std::size_t>(runs)) {
        std::fprintf(stderr, "played %zu times, not %d\n", w.commandLines().size(), runs);
        return 1;
    }
    std::sort(took.begin(), took.end());
    std::printf("back from a player, %d files, %d queued, %d runs; microseconds: median %.1f, best %.1f\n",
                entries, queued, runs, took[took.size() / 2], took.front());
    return 0;
}
