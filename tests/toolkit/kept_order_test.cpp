// The file and directory lists take their order again from the directory while it is unchanged,
// and make it afresh as soon as it may have changed.
#include <fcntl.h>
#include <sys/stat.h>

#include <ctime>
#include <filesystem>
#include <functional>

#include "msdos/dos_view.h"
#include "msdos/temp_tree.h"
#include "toolkit/dir_list.h"
#include "toolkit/file_list.h"
#include "toolkit_fixture.h"

namespace tktest {
namespace {

namespace fs = std::filesystem;

class KeptOrder : public ToolkitTest {
protected:
    void SetUp() override {
        tree.mkdir("MODS/beta");
        for (const char* f : {"MODS/song.mod", "MODS/alpha.mod"}) tree.touch(f);
        msdos::DosView& dos = useDrives(tree.table());
        ASSERT_EQ(dos.changeDir("C:\\MODS"), 0);
        addForm("B", formHeader("B") + control("Dir1", "dir", 0, 40, 8, 30, 0) +
                         control("File1", "file", 0, 0, 15, 30, 1));
        age();
    }
    // A directory untouched for a minute: its listing, and the orders made of it, may be kept.
    void setDirTime(std::time_t seconds) {
        timespec times[2] = {{seconds, 0}, {seconds, 0}};
        ASSERT_EQ(utimensat(AT_FDCWD, tree.path("MODS").c_str(), times, 0), 0);
    }
    void age() {
        agedTo = std::time(nullptr) - 60;
        setDirTime(agedTo);
    }
    tk::FileList& files() { return get<tk::FileList>("B", "File1"); }
    tk::DirList& dirs() { return get<tk::DirList>("B", "Dir1"); }
    // Both lists read again, as the main window does when it comes back from a player.
    std::string shown() {
        files().refresh();
        dirs().refresh();
        std::string out;
        for (int i = 0; i < files().listCount(); ++i) out += files().item(i) + " ";
        out += "|";
        for (int i = 0; i < dirs().listCount(); ++i) out += " " + dirs().item(i);
        return out;
    }

    msdostest::TempTree tree;
    std::time_t agedTo = 0;
};

TEST_F(KeptOrder, AnUnchangedDirectoryGivesItsKeptOrderAgain) {
    EXPECT_EQ(shown(), "alpha.mod song.mod | C:\\MODS\\beta");
    // Another program adds entries, then puts the directory's time back: to the cache nothing
    // changed, so the lists show the kept order.
    tree.touch("MODS/able.mod");
    tree.mkdir("MODS/about");
    setDirTime(agedTo);
    EXPECT_EQ(shown(), "alpha.mod song.mod | C:\\MODS\\beta");
}

// Whatever another program does that moves the directory's time, or leaves it too young to be
// trusted, both lists show at the next read. Each case starts from the one before it.
TEST_F(KeptOrder, IsDroppedWhenTheDirectoryMayHaveChanged) {
    struct Case {
        const char* what;
        std::function<void()> change;
        const char* expected;
    };
    const std::vector<Case> cases = {
        {"file added", [&] { tree.touch("MODS/able.mod"); }, "able.mod alpha.mod song.mod | C:\\MODS\\beta"},
        {"file removed", [&] { fs::remove(tree.path("MODS/able.mod")); }, "alpha.mod song.mod | C:\\MODS\\beta"},
        {"directory added", [&] { tree.mkdir("MODS/about"); },
         "alpha.mod song.mod | C:\\MODS\\about C:\\MODS\\beta"},
        {"directory removed", [&] { fs::remove(tree.path("MODS/about")); }, "alpha.mod song.mod | C:\\MODS\\beta"},
        // A change within the same second as the time the directory had: only the rule that a
        // young time is not trusted finds it.
        {"young time kept", [&] {
             const std::time_t now = std::time(nullptr);
             setDirTime(now);
             EXPECT_EQ(shown(), "alpha.mod song.mod | C:\\MODS\\beta");
             tree.touch("MODS/zed.mod");
             setDirTime(now);
         }, "alpha.mod song.mod zed.mod | C:\\MODS\\beta"},
    };
    std::string before = "alpha.mod song.mod | C:\\MODS\\beta";
    for (const Case& c : cases) {
        EXPECT_EQ(shown(), before) << c.what;  // read, and its order kept, while it is unchanged
        c.change();
        EXPECT_EQ(shown(), c.expected) << c.what;
        before = c.expected;
        age();
    }
}

// A link's kind is found by following it: a link that came to point at a directory, though the
// directory holding the link is unchanged, moves from the file list to the directory list.
TEST_F(KeptOrder, IsDroppedWhenALinkPointsElsewhere) {
    tree.touch("target.mod");
    fs::create_symlink(tree.path("target.mod"), tree.path("MODS/link.mod"));
    age();
    EXPECT_EQ(shown(), "alpha.mod link.mod song.mod | C:\\MODS\\beta");
    fs::remove(tree.path("target.mod"));
    tree.mkdir("target.mod");
    EXPECT_EQ(shown(), "alpha.mod song.mod | C:\\MODS\\beta C:\\MODS\\link.mod");
}

// Each pattern and filter keeps an order of its own.
TEST_F(KeptOrder, IsKeptForEachPatternAndFilter) {
    tree.touch("MODS/.dot.mod");
    tree.touch("MODS/tune.s3m");
    age();
    EXPECT_EQ(shown(), "alpha.mod song.mod tune.s3m | C:\\MODS\\beta");
    files().setPattern("*.MOD");
    EXPECT_EQ(shown(), "alpha.mod song.mod | C:\\MODS\\beta");
    files().showHidden = true;
    EXPECT_EQ(shown(), ".dot.mod alpha.mod song.mod | C:\\MODS\\beta");
    files().showHidden = false;
    files().setPattern("*.*");
    EXPECT_EQ(shown(), "alpha.mod song.mod tune.s3m | C:\\MODS\\beta");
}

}  // namespace
}  // namespace tktest
