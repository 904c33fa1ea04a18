// The main window's start in natural order against its start in the name order, over
// directories of 100,000 and 1,000,000 files: a DOS view of its own each time (so the directory
// is read from the host and sorted anew, as at a start), the program's window descriptions on a
// headless backend, the window shown and drawn. The two orders take turns, so a change in the
// machine's load falls on both; medians and their ratio (the target: at most 1.05).
//
// Two shapes of name: the start-up benchmark's ("SONG" and seven digits, bench/startup/shapes.h),
// whose numbers of one width are in natural order already, and numbers of every width from
// "Track 1.MOD" on, which natural order must rearrange throughout.
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "dos/view_scopes.h"
#include "forms/forms.h"
#include "msdos/clock.h"
#include "msdos/dos_view.h"
#include "msdos_testing/manual_clock.h"
#include "startup/shapes.h"
#include "toolkit/application.h"
#include "toolkit/headless_backend.h"

namespace {

namespace fs = std::filesystem;

void makeUnpadded(const fs::path& dir, int count) {
    fs::create_directories(dir);
    for (int i = 1; i <= count; ++i) {
        const fs::path file = dir / ("Track " + std::to_string(i) + ".MOD");
        std::FILE* f = std::fopen(file.c_str(), "w");
        if (f == nullptr) throw std::runtime_error("cannot create " + file.string());
        std::fclose(f);
    }
}

// Milliseconds from a fresh view to the window drawn.
double startOnce(const fs::path& root, const std::string& dir, msdos::NameOrder order) {
    const auto start = std::chrono::steady_clock::now();
    msdos::DriveTable table;
    table.map('C', root.string());
    msdos::DosView view(table);
    if (view.changeDir("C:\\" + dir) != 0) throw std::runtime_error("cannot enter " + dir);
    msdos::ManualClock clock;
    qv::DosViewScopes scopes(view);
    tk::HeadlessBackend backend(clock);
    tk::Application app(backend, {view, clock, scopes});
    app.settings().nameOrder = order;
    for (tk::FormDescription& d : qv::formDescriptions()) app.addDescription(std::move(d));
    app.show("Dulvo1");
    app.draw();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

void compare(const fs::path& root, const std::string& dir, const char* label, int rounds) {
    std::vector<double> plain, natural;
    startOnce(root, dir, msdos::NameOrder::Plain);  // the page cache warm for both
    for (int r = 0; r < rounds; ++r) {
        plain.push_back(startOnce(root, dir, msdos::NameOrder::Plain));
        natural.push_back(startOnce(root, dir, msdos::NameOrder::Natural));
    }
    const double p = median(plain), n = median(natural);
    std::printf("  %-34s %10.1f %10.1f %7.3f %s\n", label, p, n, n / p, n / p <= 1.05 ? "" : "(over 1.05)");
}

}  // namespace

int main() {
    const fs::path root = fs::temp_directory_path() / ("qv-bench-natural-" + std::to_string(::getpid()));
    std::printf("the main window's start, ms (medians)     name order    natural   ratio\n");
    for (int count : {100000, 1000000}) {
        const int rounds = count > 100000 ? 7 : 31;
        const std::string plainDir = "PLAIN" + std::to_string(count), trackDir = "TRACK" + std::to_string(count);
        bench::makeShape(root / plainDir, bench::Shape::Plain, count);
        makeUnpadded(root / trackDir, count);
        compare(root, plainDir, (std::to_string(count) + " SONG0000000.MOD ...").c_str(), rounds);
        compare(root, trackDir, (std::to_string(count) + " Track 1.MOD ...").c_str(), rounds);
        std::error_code ec;
        fs::remove_all(root / plainDir, ec);
        fs::remove_all(root / trackDir, ec);
    }
    std::error_code ec;
    fs::remove_all(root, ec);
    return 0;
}
