// The JukeBox on long queues: Queue, the hand-over's save and restore, Remove and Clearlst,
// each timed on queues of 1,000 and 10,000 entries against copying the same strings in the
// same run. Linear operations keep their ratio as the queue grows tenfold; a quadratic one
// multiplies it by ten.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "DULVO1/main_window.h"
#include "GLOBAL/hand_over.h"
#include "GLOBAL/state.h"
#include "dos/view_scopes.h"
#include "forms/Dulvo1.h"
#include "forms/JBox.h"
#include "msdos/clock.h"
#include "msdos/dos_view.h"
#include "msdos/shell_interpreter.h"
#include "program.h"
#include "toolkit/command_button.h"
#include "toolkit/headless_backend.h"
#include "toolkit/list_box.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// The program in process on a temporary drive C: whose C:\MODS holds `files` modules.
class ProgramOnADrive {
public:
    explicit ProgramOnADrive(int files) : root_(makeTempDir()), view_(drivesOn(root_)) {
        fs::create_directories(root_ / "QV");
        fs::create_directories(root_ / "MODS");
        // The temporary stream creates an empty file and closes it at the end of the statement, so
        // no handle stays open across the loop.
        for (int i = 0; i < files; ++i) std::ofstream(root_ / "MODS" / fileName(i));
        if (view_.setCurrentDrive('C') != 0 || view_.changeDir("C:\\MODS") != 0)
            throw std::runtime_error("cannot make C:\\MODS current");
        // The program's state is global and outlives any one instance, so it is reset here before
        // the application is built, and again in the destructor.
        qv::State = {};
        app_ = std::make_unique<tk::Application>(backend_, tk::Services{view_, clock_, scopes_});
        qv::installProgram(*app_, {interpreter_, "C:\\QV\\QUORVANE.EXE"});
        app_->show("Dulvo1");
    }
    ~ProgramOnADrive() {
        qv::State = {};
        // The application goes before the directory tree is removed; waiting for the members' own
        // destruction would delete the files first.
        app_.reset();
        std::error_code ec;
        fs::remove_all(root_, ec);
    }

    static std::string fileName(int i) {
        char name[16];
        // Zero padding keeps the names in numeric order when sorted as text: 7 gives F00007.MOD
        // and 9999 gives F09999.MOD, both within the 8.3 form.
        std::snprintf(name, sizeof name, "F%05d.MOD", i);
        return name;
    }
    tk::ListBox& queueList(int index) {
        return qv::JBox::lstJBox(index);
    }
    void clickJBox(int index) { qv::JBox::cmdJBox(index).click(); }
    tk::Application& app() { return *app_; }

private:
    static fs::path makeTempDir() {
        std::string name = (fs::temp_directory_path() / "qv-bench-XXXXXX").string();
        // mkdtemp writes the chosen name over the X's in place, hence the mutable string.
        if (!mkdtemp(name.data())) throw std::runtime_error("cannot make a temporary directory");
        return name;
    }
    static msdos::DriveTable drivesOn(const fs::path& root) {
        msdos::DriveTable drives;
        drives.map('C', root.string());
        return drives;
    }
    // The order of the members matters: view_ is built from root_, interpreter_ and scopes_ from
    // view_, and backend_ from clock_.
    fs::path root_;
    msdos::DosView view_;
    msdos::ShellInterpreter interpreter_{view_};
    msdos::SystemClock clock_;
    qv::DosViewScopes scopes_{view_};
    tk::HeadlessBackend backend_{clock_};
    std::unique_ptr<tk::Application> app_;
};

// The best of several runs of `timed`, each after its own `prepare`, in microseconds.
double BestOf(const std::function<void()>& prepare, const std::function<void()>& timed) {
    double best = 1e300;
    for (int run = 0; run < 5; ++run) {
        // Runs before the clock starts, so the cost of setting up a queue is never counted.
        prepare();
        const auto start = Clock::now();
        timed();
        const std::chrono::duration<double, std::micro> took = Clock::now() - start;
        best = std::min(best, took.count());
    }
    return best;
}

// Times in microseconds for one queue length; copy is the baseline the others are divided by.
struct Figures {
    double copy, queue, save, restore, remove, clear;
};

// Each operation on a queue of n entries queued from a directory of n files.
Figures Measure(int n) {
    ProgramOnADrive p(n);
    Figures f{};
    std::vector<std::string> names, dirs, copies;
    for (int i = 0; i < n; ++i) {
        names.push_back(ProgramOnADrive::fileName(i));
        dirs.push_back("C:\\MODS");
    }
    // Copies 2n strings, a name and a directory per entry. clear() keeps the capacity, so after
    // the first run reserve has nothing to allocate.
    f.copy = BestOf([&] { copies.clear(); }, [&] {
        copies.reserve(2 * names.size());
        copies.insert(copies.end(), names.begin(), names.end());
        copies.insert(copies.end(), dirs.begin(), dirs.end());
    });
    // Unloads the queue's window and puts the file list back on its first entry, so that each fill
    // starts from the same place.
    auto emptyQueue = [&] {
        p.app().unload("JBox");
        qv::Dulvo1::File1().setListIndex(0);
    };
    auto fillQueue = [&] {
        for (int i = 0; i < n; ++i) qv::DoCommand(1);
    };
    f.queue = BestOf(emptyQueue, fillQueue);
    // The last run's queue is still there, and the hand-over is measured on it. List 1 holds each
    // entry's directory at the same index as list 0.
    if (p.queueList(0).listCount() != n || p.queueList(1).item(n - 1) != "C:\\MODS")
        throw std::runtime_error("the queue was not filled");

    int count = n;
    // One routine serves both ways: passed the entry count it is timed as the save, passed -2 as
    // the restore.
    f.save = BestOf([] {}, [&] { qv::JBoxListHandOver(count); });
    f.restore = BestOf(
        [&] {
            // The save must come before the unload, while the lists still hold the queue. Each
            // later run saves what the run before restored.
            qv::JBoxListHandOver(count);
            p.app().unload("JBox");
        },
        [] {
            int restore = -2;
            qv::JBoxListHandOver(restore);
        });
    if (p.queueList(0).listCount() != n) throw std::runtime_error("the queue was not restored");

    auto refill = [&] {
        // A Remove leaves n - 1 entries and a Clearlst none, so either makes the next run rebuild
        // the whole queue; a queue still full is only reselected.
        if (p.queueList(0).listCount() < n) {
            emptyQueue();
            fillQueue();
        }
        p.queueList(0).setListIndex(0);  // the first entry: the dearest to remove
    };
    f.remove = BestOf(refill, [&] { p.clickJBox(1); });
    f.clear = BestOf(refill, [&] { p.clickJBox(2); });
    if (p.queueList(0).listCount() != 0) throw std::runtime_error("Clearlst left entries");
    return f;
}

// Growth divides the two ratios. With copies of 5 and 50 us, an operation taking 10 and 100 us is
// 2.00 x both times, growth 1.00; one taking 10 and 1,000 us goes from 2.00 x to 20.00 x, growth
// 10.00.
void Print(const char* what, double small, double large, double copySmall, double copyLarge) {
    std::printf("%-28s %10.1f us %12.1f us %10.2f x %10.2f x %8.2f\n", what, small, large,
                small / copySmall, large / copyLarge, (large / copyLarge) / (small / copySmall));
}

}  // namespace

int main() {
    // The first program is destroyed before the second is made, so the two never share the global
    // state.
    const Figures s = Measure(1000), l = Measure(10000);
    // The widths count Print's unit suffixes: a %10.1f followed by " us" fills 13 columns.
    std::printf("%-28s %13s %15s %12s %12s %8s\n", "operation", "1,000", "10,000",
                "/copy 1,000", "/copy 10,000", "growth");
    Print("copy the strings (baseline)", s.copy, l.copy, s.copy, l.copy);
    Print("Queue, once per entry", s.queue, l.queue, s.copy, l.copy);
    Print("hand-over save", s.save, l.save, s.copy, l.copy);
    Print("hand-over restore", s.restore, l.restore, s.copy, l.copy);
    Print("Remove of the first entry", s.remove, l.remove, s.copy, l.copy);
    Print("Clearlst", s.clear, l.clear, s.copy, l.copy);
    std::printf("growth: the ratio to the copy at 10,000 over that at 1,000 (about 1 when linear,"
                " about 10 when quadratic)\n");
    return 0;
}
