// The program's main window on a headless backend, over a directory of 1,000 files and 20
// subdirectories whose listing the DOS view keeps (its mtime is set in the past, so the cache
// trusts it): drawing the whole window into the cell screen (an 80 x 25 screen, 2,000 cells;
// the headless backend's present is a copy of the screen), and making the window anew (unloaded,
// then loaded: its controls destroyed and made again, the lists taken from the kept listing).
// Median and best of many runs, microseconds, caches warm: what the toolkit itself costs.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "dos/view_scopes.h"
#include "forms/forms.h"
#include "msdos/clock.h"
#include "msdos/dos_view.h"
#include "msdos_testing/manual_clock.h"
#include "toolkit/application.h"
#include "toolkit/headless_backend.h"

namespace {

namespace fs = std::filesystem;

void touch(const fs::path& file) {
    const int fd = ::open(file.c_str(), O_CREAT | O_WRONLY | O_CLOEXEC, 0644);
    if (fd < 0) throw std::runtime_error("cannot create " + file.string());
    ::close(fd);
}

// A day old, so that the listing is kept and not read again on every load.
void makeOld(const fs::path& p) {
    const timespec old[2] = {{::time(nullptr) - 86400, 0}, {::time(nullptr) - 86400, 0}};
    if (::utimensat(AT_FDCWD, p.c_str(), old, 0) != 0) throw std::runtime_error("cannot date " + p.string());
}

fs::path makeMusic(const fs::path& base) {
    const fs::path dir = base / "MUSIC";
    fs::create_directories(dir);
    for (int i = 0; i < 1000; ++i) touch(dir / ("SONG" + std::to_string(i) + ".MOD"));
    for (int i = 0; i < 20; ++i) {
        fs::create_directory(dir / ("DIR" + std::to_string(i)));
        makeOld(dir / ("DIR" + std::to_string(i)));
    }
    makeOld(dir);
    makeOld(base);
    return dir;
}

struct Times {
    double median, best;
};

Times microseconds(int runs, const std::function<void()>& f) {
    std::vector<double> took;
    for (int i = 0; i < runs; ++i) {
        const auto start = std::chrono::steady_clock::now();
        f();
        took.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
    }
    std::sort(took.begin(), took.end());
    return {took[took.size() / 2], took.front()};
}

}  // namespace

int main() {
    const fs::path base = fs::temp_directory_path() / ("qv-bench-window-" + std::to_string(::getpid()));
    makeMusic(base);
    msdos::DriveTable table;
    table.map('C', base.string());
    msdos::DosView view(table);
    if (view.changeDir("C:\\MUSIC") != 0) throw std::runtime_error("cannot enter C:\\MUSIC");
    msdos::ManualClock clock;
    qv::DosViewScopes scopes(view);
    tk::HeadlessBackend backend(clock);
    tk::Application app(backend, {view, clock, scopes});
    for (tk::FormDescription& d : qv::formDescriptions()) app.addDescription(std::move(d));
    app.show("Dulvo1");
    app.draw();

    const Times draw = microseconds(5000, [&] { app.draw(); });
    const Times remake = microseconds(500, [&] {
        app.unload("Dulvo1");
        app.form("Dulvo1");
    });
    const std::size_t controls = app.form("Dulvo1").controls().size();

    std::printf("the main window, %zu controls, 1,000 files; microseconds    median     best\n", controls);
    std::printf("  drawn whole into the cell screen                      %8.2f %8.2f\n", draw.median, draw.best);
    std::printf("  unloaded and loaded again                             %8.2f %8.2f\n", remake.median, remake.best);
    std::error_code ec;
    fs::remove_all(base, ec);
    return controls > 0 ? 0 : 1;
}
