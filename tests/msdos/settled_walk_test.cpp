// Walks down directories that have not changed for a while: their listings are kept, found by the
// stat the walk makes of each directory, and answer the look-ups without a directory being
// opened. What a walk finds must be what it finds in directories that are read afresh, and a
// directory that changed, or whose mode changed, must be looked at as it is now.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <thread>

#include "as_nobody.h"
#include "dos_result.h"
#include "msdos/host_name.h"
#include "msdos/host_ops.h"
#include "temp_tree.h"

namespace {

using msdostest::TempTree;
namespace fs = std::filesystem;

// Counts the directories opened while it is in use.
class OpenCounter : public msdos::HostOps {
public:
    OpenCounter() { msdos::setHostOps(this); }
    ~OpenCounter() override { msdos::setHostOps(nullptr); }
    OpenCounter(const OpenCounter&) = delete;
    OpenCounter& operator=(const OpenCounter&) = delete;
    int openDirectory(const char* path) override {
        ++opened;
        return HostOps::openDirectory(path);
    }
    int opened = 0;
};

timespec later(const timespec& a, const timespec& b) {
    return a.tv_sec != b.tv_sec ? (a.tv_sec > b.tv_sec ? a : b) : (a.tv_nsec > b.tv_nsec ? a : b);
}

// Waits until no directory of the tree has changed (contents, mode or owner) for more than two
// seconds: only such a directory's listing is kept and found by a stat of its path.
void settle(const fs::path& root) {
    struct stat st {};
    timespec newest{};
    for (const auto& p : fs::recursive_directory_iterator(root)) {
        if (stat(p.path().c_str(), &st) == 0 && S_ISDIR(st.st_mode)) newest = later(newest, later(st.st_mtim, st.st_ctim));
    }
    if (stat(root.c_str(), &st) == 0) newest = later(newest, later(st.st_mtim, st.st_ctim));
    const auto settled = std::chrono::system_clock::time_point(std::chrono::seconds(newest.tv_sec + 2) +
                                                               std::chrono::nanoseconds(newest.tv_nsec)) +
                         std::chrono::milliseconds(100);
    std::this_thread::sleep_until(settled);
}

// Every way a component is found: ignoring case, as typed in the host's case, through a case
// twin (the upper-case one keeps its name, the other is shown by its alias), through an alias of
// a name CP850 cannot hold, through a link, and in a directory too large to be gone through for
// a name the host finds at once.
class SettledWalk : public testing::Test {
protected:
    SettledWalk() {
        tree.touch("Mods/Old/deep.mod");
        tree.touch("Mods/readme.txt");
        tree.touch("TWIN/a.mod");
        tree.touch("Twin/b.mod");
        tree.touch("\xff\xfe/c.mod");
        fs::create_directory_symlink("Mods/Old", tree.path("linkdir"));
        for (int i = 0; i < 300; ++i) tree.touch("Big/f" + std::to_string(i) + ".mod");
        tree.touch("Big/Sub/D.MOD");
        chmod(tree.root().c_str(), 0755);
    }

    struct Case {
        std::string dos;
        std::string host;   // below the tree; "" for an error
        std::string shown;  // the DOS path as resolve gives it
        msdos::DosError err = msdos::kOk;
    };
    std::vector<Case> cases() const {
        const std::string twin = msdos::aliasOf("Twin"), odd = msdos::dosNameOf("\xff\xfe");
        return {
            {"C:\\MODS\\OLD\\DEEP.MOD", "Mods/Old/deep.mod", "C:\\Mods\\Old\\deep.mod"},
            {"C:\\Mods\\Old\\deep.mod", "Mods/Old/deep.mod", "C:\\Mods\\Old\\deep.mod"},
            {"C:\\TWIN\\A.MOD", "TWIN/a.mod", "C:\\TWIN\\a.mod"},
            {"C:\\twin\\A.MOD", "TWIN/a.mod", "C:\\TWIN\\a.mod"},
            {"C:\\" + twin + "\\B.MOD", "Twin/b.mod", "C:\\" + twin + "\\b.mod"},
            {"C:\\" + odd + "\\C.MOD", "\xff\xfe/c.mod", "C:\\" + odd + "\\c.mod"},
            {"C:\\LINKDIR\\DEEP.MOD", "linkdir/deep.mod", "C:\\linkdir\\deep.mod"},
            {"C:\\BIG\\SUB\\D.MOD", "Big/Sub/D.MOD", "C:\\Big\\Sub\\D.MOD"},
            {"C:\\BIG\\F7.MOD", "Big/f7.mod", "C:\\Big\\f7.mod"},
            {"C:\\MODS\\NEW.MOD", "Mods/NEW.MOD", "C:\\Mods\\NEW.MOD"},
            {"C:\\MODS\\NOPE\\X.MOD", "", "", msdos::kPathNotFound},
            {"C:\\MODS\\README.TXT\\X.MOD", "", "", msdos::kPathNotFound},
        };
    }
    void expectFound(const msdos::DosView& dos, const char* round) const {
        for (const Case& c : cases()) {
            const auto r = dos.resolve(c.dos);
            EXPECT_EQ(msdostest::errorOf(r), c.err) << round << " " << c.dos;
            if (!r || c.err) continue;
            EXPECT_EQ(r->host(), tree.path(c.host).string()) << round << " " << c.dos;
            EXPECT_EQ(r->dosPath, c.shown) << round << " " << c.dos;
            EXPECT_EQ(dos.toHost(c.dos).value_or("(none)"), tree.path(c.host).string()) << round << " " << c.dos;
        }
    }

    TempTree tree;
};

TEST_F(SettledWalk, FindsWhatAWalkThroughFreshDirectoriesFinds) {
    expectFound(tree.view(), "fresh");  // young directories: nothing is kept
    settle(tree.root());
    msdos::DosView& dos = tree.makeView(tree.table());
    expectFound(dos, "first");
    OpenCounter counter;
    expectFound(dos, "kept");
    EXPECT_EQ(counter.opened, 0);
}

// A directory a walk has just found, unchanged since its listing was kept, is listed from that
// listing without being opened, unless an entry's attributes take a stat through it (a link, or
// the read-only flag of a full listing).
TEST_F(SettledWalk, AKeptDirectoryJustWalkedToIsListedWithoutOpeningIt) {
    settle(tree.root());
    msdos::DosView& dos = tree.makeView(tree.table());
    const auto listed = [&](const char* dosDir, msdos::ListDetail detail) {
        std::vector<std::string> out;
        const auto dir = dos.resolve(dosDir);
        EXPECT_TRUE(dir) << dosDir;
        if (!dir) return out;
        const msdos::DosError status = dos.read(*dir, detail, [&](const msdos::DirListing& entries) {
            for (std::size_t i = 0; i < entries.size(); ++i)
                out.push_back(std::string(entries[i].name) + " " + std::to_string(entries[i].attrs));
        });
        EXPECT_EQ(status, msdos::kOk) << dosDir;
        std::sort(out.begin(), out.end());
        return out;
    };
    struct Case {
        const char* dir;
        msdos::ListDetail detail;
        int opened;
    };
    for (const Case& c : {Case{"C:\\MODS", msdos::ListDetail::NoReadOnly, 0}, Case{"C:\\MODS\\OLD", msdos::ListDetail::NoReadOnly, 0},
                          Case{"C:\\", msdos::ListDetail::NoReadOnly, 1}, Case{"C:\\MODS", msdos::ListDetail::Full, 1}}) {
        const auto first = listed(c.dir, c.detail);
        ASSERT_FALSE(first.empty()) << c.dir;
        OpenCounter counter;
        EXPECT_EQ(listed(c.dir, c.detail), first) << c.dir;
        EXPECT_EQ(counter.opened, c.opened) << c.dir;
    }
}

// Each change starts from the state the one before left; the walk before it has the listings of
// the directories on the way kept.
TEST_F(SettledWalk, ADirectoryReplacedOrRenamedIsLookedAtAsItIsNow) {
    settle(tree.root());
    msdos::DosView& dos = tree.makeView(tree.table());
    struct Change {
        const char* what;
        std::function<void()> change;
        const char* host;  // of C:\MODS\OLD\DEEP.MOD, "" when there is none
    };
    const std::vector<Change> changes = {
        {"replaced",
         [&] {
             fs::rename(tree.path("Mods"), tree.path("Gone"));
             tree.touch("mods/OLD/Deep.mod");
         },
         "mods/OLD/Deep.mod"},
        {"renamed away", [&] { fs::rename(tree.path("mods"), tree.path("Elsewhere")); }, ""},
        {"the first one back", [&] { fs::rename(tree.path("Gone"), tree.path("Mods")); }, "Mods/Old/deep.mod"},
    };
    ASSERT_EQ(dos.toHost("C:\\MODS\\OLD\\DEEP.MOD").value_or(""), tree.path("Mods/Old/deep.mod").string());
    for (const Change& c : changes) {
        c.change();
        const auto found = dos.toHost("C:\\MODS\\OLD\\DEEP.MOD");
        EXPECT_EQ(found ? found->substr(tree.root().string().size() + 1) : "", c.host) << c.what;
    }
}

// The kept listings were read with the rights of whoever read them, and a directory's rights may
// change: a directory that may be searched but no longer read keeps no name from its kept listing
// (only a name as typed is found in it, as in a directory never read), and one that may be read
// but not searched gives the error of a look into it.
TEST_F(SettledWalk, WhatMayNotBeReadOrSearchedIsNotFoundThroughAKeptListing) {
    tree.touch("Shut/Inner/x.mod");
    chmod(tree.path("Shut").c_str(), 0744);
    settle(tree.root());
    msdos::DosView& dos = tree.makeView(tree.table());
    // Read by root, who may read and search anything: the listings on the way are kept.
    ASSERT_TRUE(dos.canEnter("C:\\MODS\\OLD"));
    ASSERT_EQ(dos.toHost("C:\\SHUT\\INNER\\X.MOD").value_or(""), tree.path("Shut/Inner/x.mod").string());
    const auto reached = msdostest::asNobody([&] { return dos.canEnter("C:\\MODS\\OLD"); });
    if (!reached) GTEST_SKIP() << "no unprivileged user to check with";
    ASSERT_TRUE(*reached);
    chmod(tree.path("Mods").c_str(), 0711);
    const auto looked = msdostest::asNobody([&] {
        return msdostest::errorOf(dos.resolve("C:\\MODS\\OLD")) == msdos::kAccessDenied &&
               msdostest::errorOf(dos.toHost("C:\\MODS\\OLD\\DEEP.MOD")) == msdos::kAccessDenied &&
               dos.toHost("C:\\MODS\\Old\\DEEP.MOD").value_or("") == tree.path("Mods/Old/deep.mod").string() &&
               msdostest::errorOf(dos.toHost("C:\\SHUT\\INNER\\X.MOD")) == msdos::kAccessDenied &&
               msdostest::errorOf(dos.toHost("C:\\SHUT\\Inner\\X.MOD")) == msdos::kAccessDenied;
    });
    ASSERT_TRUE(looked);
    EXPECT_TRUE(*looked);
}

}  // namespace
