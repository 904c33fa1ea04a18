// The file list on a directory of 100,000 files. Loading a window with the list against a plain
// getdents64 loop that collects the names of the same directory (the floor no listing can beat),
// one arrow key (dispatched and drawn) in that list against one in a list of 100 files, and a
// key of a name typed to find a file (the prefix searched from the top) against the arrow key.
// Targets: load within 3x of the floor, the arrow within 1.5x of the small list.
#include <dirent.h>
#include <fcntl.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "dos/view_scopes.h"
#include "form_reader/form_reader.h"
#include "msdos/clock.h"
#include "msdos/dos_view.h"
#include "msdos_testing/manual_clock.h"
#include "toolkit/application.h"
#include "toolkit/file_list.h"
#include "toolkit/headless_backend.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

const char* kForm = R"(
[form]
name = "Files"
[[control]]
name = "File1"
kind = "file"
top = 1
left = 1
height = 15
width = 21
)";

fs::path makeDirectory(const fs::path& base, const std::string& name, int files) {
    fs::path dir = base / name;
    fs::create_directories(dir);
    for (int i = 0; i < files; ++i) {
        std::string file = (dir / ("song" + std::to_string(i) + ".mod")).string();
        int fd = ::open(file.c_str(), O_CREAT | O_WRONLY | O_CLOEXEC, 0644);
        if (fd < 0) throw std::runtime_error("cannot create " + file);
        ::close(fd);
    }
    return dir;
}

// The best of several runs, in seconds.
double best(int runs, const std::function<void()>& f) {
    double t = 1e9;
    for (int i = 0; i < runs; ++i) {
        auto start = Clock::now();
        f();
        t = std::min(t, std::chrono::duration<double>(Clock::now() - start).count());
    }
    return t;
}

// The record getdents64 fills in.
struct Dirent64 {
    ino64_t ino;
    off64_t off;
    unsigned short reclen;
    unsigned char type;
    char name[1];
};

std::size_t getdentsNames(const fs::path& dir) {
    int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) throw std::runtime_error("cannot open " + dir.string());
    std::vector<std::string> names;
    alignas(8) char buf[1 << 16];
    for (;;) {
        long n = ::syscall(SYS_getdents64, fd, buf, sizeof buf);
        if (n <= 0) break;
        for (long at = 0; at < n;) {
            auto* d = reinterpret_cast<const Dirent64*>(buf + at);
            if (d->type == DT_REG) names.emplace_back(d->name);
            at += d->reclen;
        }
    }
    ::close(fd);
    return names.size();
}

// Each on a fresh view of its own: no cache. The toolkit's clock moves only when a run says.
struct Browser {
    explicit Browser(const msdos::DriveTable& table, const std::string& dosDir) : view(table) {
        if (view.changeDir(dosDir) != 0) throw std::runtime_error("cannot enter " + dosDir);
        app.addDescription(tk::parseDescription(kForm, "bench"));
    }
    tk::FileList& list() { return app.form("Files").get<tk::FileList>("File1"); }
    msdos::DosView view;
    msdos::ManualClock clock;
    qv::DosViewScopes scopes{view};
    tk::HeadlessBackend backend{clock};
    tk::Application app{backend, {view, clock, scopes}};
};

// One Down key, dispatched and drawn, in a shown list; the selection is kept mid-list.
double arrowSeconds(Browser& b, int keys) {
    b.app.show("Files");
    tk::FileList& l = b.list();
    l.setFocus();
    double total = best(5, [&] {
        l.setListIndex(l.listCount() / 2 - keys / 2);
        for (int i = 0; i < keys; ++i) {
            b.backend.key(tk::Key::Down);
            b.app.dispatchOne(std::chrono::milliseconds(0));
        }
    });
    return total / keys;
}

// One key of a typed prefix, dispatched and drawn: the mean over the prefix's keys, typed as
// quickly as a person types (the toolkit's clock moves 100 ms a key), a pause before each run.
double typedKeySeconds(Browser& b, std::string_view prefix) {
    msdos::ManualClock& clock = b.clock;
    tk::FileList& l = b.list();
    l.setFocus();
    double total = best(5, [&] {
        clock.advance(std::chrono::seconds(2));
        l.setListIndex(0);
        for (char c : prefix) {
            clock.advance(std::chrono::milliseconds(100));
            b.backend.type(std::string(1, c));
            b.app.dispatchOne(std::chrono::milliseconds(0));
        }
    });
    return total / static_cast<double>(prefix.size());
}

}  // namespace

int main() {
    fs::path base = fs::temp_directory_path() / ("qv-bench-files-" + std::to_string(::getpid()));
    fs::path big = makeDirectory(base, "BIG", 100000);
    makeDirectory(base, "SMALL", 100);
    msdos::DriveTable table;
    table.map('C', base.string());

    std::size_t count = 0;
    double floor = best(5, [&] { count = getdentsNames(big); });
    int listed = 0;
    double load = best(5, [&] {
        Browser b(table, "C:\\BIG");
        listed = b.list().listCount();
        b.app.draw();
    });
    Browser bigList(table, "C:\\BIG");
    double bigArrow = arrowSeconds(bigList, 50);
    Browser smallList(table, "C:\\SMALL");
    double smallArrow = arrowSeconds(smallList, 50);
    // Found near the end of the list ("SONG99999" is its last name), and found nowhere.
    const std::string found = "song9999", nowhere = "songx";
    double foundKey = typedKeySeconds(bigList, found);
    std::string foundName = bigList.list().fileName();
    double nowhereKey = typedKeySeconds(bigList, nowhere);

    std::printf("getdents64 floor, %zu names:       %8.2f ms\n", count, floor * 1e3);
    std::printf("window with the file list, %d:  %8.2f ms  ratio %.2f (target 3)\n", listed, load * 1e3,
                load / floor);
    std::printf("arrow key, 100,000 files:          %8.1f us\n", bigArrow * 1e6);
    std::printf("arrow key, 100 files:              %8.1f us  ratio %.2f (target 1.5)\n", smallArrow * 1e6,
                bigArrow / smallArrow);
    std::printf("typed key, \"%s\" (finds %s): %8.1f us  ratio %.2f to the arrow key\n", found.c_str(),
                foundName.c_str(), foundKey * 1e6, foundKey / bigArrow);
    std::printf("typed key, \"%s\" (finds none):     %8.1f us  ratio %.2f to the arrow key\n", nowhere.c_str(),
                nowhereKey * 1e6, nowhereKey / bigArrow);
    std::error_code ec;
    fs::remove_all(base, ec);
    return listed == 100000 ? 0 : 1;
}
