/*
 * Exercises the DOS view of host directories: path resolution, lookup ignoring case, current drive
 * and directories, and listings with attributes. A test builds a temporary tree, maps C:, D: and
 * N: onto it and compares the view's answers with the real paths. The view keeps a current
 * directory for each drive and moves the process working directory along with the current drive,
 * so the order of the changeDir and setCurrentDrive calls matters within a test.
 */
#include "msdos/dos_view.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <map>
#include <optional>

#include "dos_result.h"
#include "msdos/dos_error.h"
#include "subdirectory_names.h"
#include "support/faulty_host.h"
#include "temp_tree.h"

namespace {

using msdostest::TempTree;
namespace fs = std::filesystem;

class DosViewTest : public testing::Test {
protected:
    DosViewTest() {
        // The host names are in mixed or lower case on purpose, so that the upper-case DOS paths
        // in the tests match only if case is ignored.
        tree.mkdir("Mods/Old");
        tree.touch("Mods/song.mod");
        tree.touch("readme.txt");
        table = tree.table();
        // D: lies inside C:'s own tree and N: points at a directory that is never created; the
        // tests of longest roots and of drives not ready rely on this.
        table.map('D', tree.mkdir("d").string());
        table.map('N', tree.path("missing").string());
    }
    TempTree tree;
    // Kept as a member so that a test can also construct a DosView from it directly.
    msdos::DriveTable table;
};

TEST_F(DosViewTest, FullPathResolvesRelativePathsFromTheDrivesCurrentDirectory) {
    auto& dos = tree.makeView(table);
    ASSERT_EQ(dos.setCurrentDrive('C'), 0);
    ASSERT_EQ(dos.changeDir("C:\\MODS"), 0);
    struct Case {
        const char* in;
        const char* full;
    };
    // This works on the text: the current directory appears in the host's case, the typed part
    // stays as typed, and nothing has to exist, not even drive Z:. Going up stops at the root, a
    // slash counts as a backslash and a trailing one is dropped. D:X starts from D:'s own current
    // directory, not C:'s.
    for (auto c : {Case{"SONG.MOD", "C:\\Mods\\SONG.MOD"}, Case{"..\\X", "C:\\X"}, Case{"\\A\\.\\B", "C:\\A\\B"},
                   Case{"c:", "C:\\Mods"}, Case{"c:old", "C:\\Mods\\old"}, Case{"D:X", "D:\\X"},
                   Case{"C:\\..\\..", "C:\\"}, Case{"a/b\\", "C:\\Mods\\a\\b"}, Case{"", "C:\\Mods"},
                   Case{"z:\\q", "Z:\\q"}})
        EXPECT_EQ(dos.fullPath(c.in), c.full) << c.in;
}

TEST_F(DosViewTest, LookupFindsTheExactNameFirstThenIgnoresCase) {
    tree.touch("Mods/Song.Mod");
    auto& dos = tree.makeView(table);
    struct Case {
        const char* dos;
        const char* host;
    };
    // An exact spelling picks its own file of the two twins. A name that does not exist still
    // gives a host path in its typed case, as NEW.MOD does, so that the file can be created. An
    // empty host means the root.
    for (auto c : {Case{"C:\\Mods\\song.mod", "Mods/song.mod"}, Case{"C:\\MODS\\Song.Mod", "Mods/Song.Mod"},
                   Case{"c:\\mods\\old", "Mods/Old"}, Case{"C:\\README.TXT", "readme.txt"},
                   Case{"C:\\MODS\\NEW.MOD", "Mods/NEW.MOD"}, Case{"C:\\", ""}})
        EXPECT_EQ(dos.toHost(c.dos).value_or("(none)"), *c.host ? tree.path(c.host).string() : tree.root().string())
            << c.dos;
    // song.mod and Song.Mod are case twins, neither in upper case: both are shown by aliases, so
    // the upper-cased name stands for neither of them.
    auto neither = dos.resolve("C:\\MODS\\SONG.MOD");
    // A free name in an existing directory is a success with exists false, not an error, so the
    // result itself has to be valid.
    ASSERT_TRUE(neither);
    EXPECT_FALSE(neither->exists);
}

TEST_F(DosViewTest, LookupFailuresGiveDosErrors) {
    auto& dos = tree.makeView(table);
    struct Case {
        const char* dos;
        int err;
    };
    // A file used as a directory gives 3 like a missing one. N: fails with 21 even for its root,
    // before any name is looked up.
    for (auto c : {Case{"C:\\NOPE\\SONG.MOD", 3}, Case{"C:\\README.TXT\\X", 3}, Case{"Q:\\X", 15},
                   Case{"N:\\X", 21}, Case{"N:\\", 21}})
        EXPECT_EQ(msdostest::errorOf(dos.toHost(c.dos)), c.err) << c.dos;
}

TEST_F(DosViewTest, ResolveKeepsTheTypedSpellingForANewName) {
    auto& dos = tree.makeView(table);
    auto r = dos.resolve("c:\\mods\\SONG.MOD");
    ASSERT_TRUE(r);
    EXPECT_TRUE(r->exists);
    // name is the spelling on the host and typedName the one asked for. dosPath takes the host's
    // for an existing file and, as the second half shows, the typed one for a new name.
    EXPECT_EQ(r->name, "song.mod");
    EXPECT_EQ(r->typedName, "SONG.MOD");
    EXPECT_EQ(r->dir, tree.path("Mods").string());
    EXPECT_EQ(r->dosPath, "C:\\Mods\\song.mod");
    auto fresh = dos.resolve("c:\\mods\\NEW.MOD");
    ASSERT_TRUE(fresh);
    EXPECT_FALSE(fresh->exists);
    EXPECT_EQ(fresh->dosPath, "C:\\Mods\\NEW.MOD");
}

// A directory a list may open comes with its path in the host's case; anything else gives none.
TEST_F(DosViewTest, AnEnterableDirectoryComesWithItsPathAsTheHostShowsIt) {
    auto& dos = tree.makeView(table);
    struct Case {
        const char* dos;
        std::optional<std::string> shown;
    };
    for (const Case& c : {Case{"C:\\MODS\\OLD", "C:\\Mods\\Old"}, Case{"c:\\mods\\..", "C:\\"},
                          Case{"C:\\MODS\\SONG.MOD", std::nullopt}, Case{"C:\\MODS\\NEW", std::nullopt},
                          Case{"N:\\", std::nullopt}, Case{"Q:\\", std::nullopt}}) {
        const auto dir = dos.enterableDir(c.dos);
        EXPECT_EQ(dir ? std::optional<std::string>(dir->dosPath) : std::nullopt, c.shown) << c.dos;
        if (dir) {
            // The path handed out for the directory must be the one toHost finds for the same
            // text.
            EXPECT_EQ(dir->host(), dos.toHost(c.dos).value_or("(none)")) << c.dos;
        }
        EXPECT_EQ(dos.canEnter(c.dos), c.shown.has_value()) << c.dos;
    }
}

TEST_F(DosViewTest, HostPathsShowAsDosPathsOnTheDriveWithTheLongestRoot) {
    auto& dos = tree.makeView(table);
    EXPECT_EQ(dos.toDos(tree.path("Mods/song.mod").string()), "C:\\Mods\\song.mod");
    EXPECT_EQ(dos.toDos(tree.root().string()), "C:\\");
    // Both C:'s and D:'s roots contain this path. The longer one wins, so it is D:\x and not
    // C:\d\x, and the trailing slash is dropped.
    EXPECT_EQ(dos.toDos(tree.path("d/x/").string()), "D:\\x");
    EXPECT_EQ(dos.toDos("/somewhere/else"), std::nullopt);
    EXPECT_EQ(dos.toDos("relative"), std::nullopt);
    // The shipped table has the host's root as C:, where the prefix is a single slash and must not
    // swallow part of the name after it.
    msdos::DosView shipped(msdos::DriveTable::shipped());
    EXPECT_EQ(shipped.toDos("/"), "C:\\");
    EXPECT_EQ(shipped.toDos("/usr/bin"), "C:\\usr\\bin");
}

TEST_F(DosViewTest, TheProcessWorkingDirectoryFollowsTheCurrentDrive) {
    auto& dos = tree.makeView(table);
    ASSERT_EQ(dos.setCurrentDrive('c'), 0);
    EXPECT_EQ(dos.changeDir("C:\\MODS\\OLD"), 0);
    EXPECT_EQ(fs::current_path(), tree.path("Mods/Old"));
    EXPECT_EQ(dos.currentDir('C'), "C:\\Mods\\Old");
    tree.mkdir("d/sub");
    EXPECT_EQ(dos.changeDir("D:\\SUB"), 0);  // another drive: the process stays
    EXPECT_EQ(fs::current_path(), tree.path("Mods/Old"));
    EXPECT_EQ(dos.currentDir('d'), "D:\\sub");
    // Switching drives takes the process to the directory that was set for D: while C: was still
    // current.
    EXPECT_EQ(dos.setCurrentDrive('D'), 0);
    EXPECT_EQ(dos.currentDrive(), 'D');
    EXPECT_EQ(fs::current_path(), tree.path("d/sub"));
    EXPECT_EQ(dos.changeDir(".."), 0);
    EXPECT_EQ(fs::current_path(), tree.path("d"));
    EXPECT_EQ(dos.currentDir('C'), "C:\\Mods\\Old");
    // None of these failures may change anything: D: is still the current drive at the end.
    EXPECT_EQ(dos.changeDir("C:\\NOPE"), 3);
    EXPECT_EQ(dos.changeDir("C:\\README.TXT"), 3);
    EXPECT_EQ(dos.setCurrentDrive('Q'), 15);
    EXPECT_EQ(dos.setCurrentDrive('N'), 21);
    EXPECT_EQ(dos.currentDrive(), 'D');
}

TEST_F(DosViewTest, ANewViewStartsInTheProcessWorkingDirectory) {
    // The working directory has to be set before the view is constructed, since the view takes its
    // starting drive and directory from it. Other drives start at their root.
    fs::current_path(tree.path("Mods"));
    msdos::DosView dos(table);
    EXPECT_EQ(dos.currentDrive(), 'C');
    EXPECT_EQ(dos.currentDir('C'), "C:\\Mods");
    EXPECT_EQ(dos.currentDir('D'), "D:\\");
    EXPECT_EQ(dos.fullPath("song.mod"), "C:\\Mods\\song.mod");
}

TEST_F(DosViewTest, DriveStatusTellsReadableInvalidAndNotReady) {
    auto& dos = tree.makeView(table);
    EXPECT_EQ(dos.driveStatus('C'), 0);
    EXPECT_EQ(dos.driveStatus('d'), 0);
    EXPECT_EQ(dos.driveStatus('N'), 21);
    EXPECT_EQ(dos.driveStatus('Q'), 15);
    // "[" follows Z in the character set, so it catches a range check that is off by one.
    EXPECT_EQ(dos.driveStatus('['), 15);
}

// Keyed by name, so the comparison does not depend on the order of the listing. A name listed
// twice would show only its last attributes.
std::map<std::string, int> attrsByName(const std::vector<msdos::DirEntry>& entries) {
    std::map<std::string, int> out;
    for (const auto& e : entries) out[e.name] = e.attrs;
    return out;
}

TEST_F(DosViewTest, ListingGivesEveryEntryWithItsDosAttributes) {
    tree.touch("Mods/.hidden");
    chmod(tree.touch("Mods/locked.mod").c_str(), 0444);
    // The links are relative to Mods itself. One leads to a file, one to a directory and one
    // nowhere, to see what each is shown as.
    ASSERT_EQ(symlink("song.mod", tree.path("Mods/link.mod").c_str()), 0);
    ASSERT_EQ(symlink("Old", tree.path("Mods/linkdir").c_str()), 0);
    ASSERT_EQ(symlink("nowhere", tree.path("Mods/dangling").c_str()), 0);
    ASSERT_EQ(mkfifo(tree.path("Mods/fifo").c_str(), 0644), 0);
    auto& dos = tree.makeView(table);
    const auto listing = dos.list("C:\\MODS");
    ASSERT_TRUE(listing);
    auto full = attrsByName(*listing);
    using namespace msdos;
    // A link takes the attributes of what it leads to; a dangling link and a fifo are marked as
    // system entries. The whole map is compared, so "." and ".." must not be listed.
    std::map<std::string, int> expected = {
        {"Old", kAttrDirectory}, {"song.mod", kAttrArchive}, {".hidden", kAttrHidden | kAttrArchive},
        {"locked.mod", kAttrArchive | kAttrReadOnly}, {"link.mod", kAttrArchive}, {"linkdir", kAttrDirectory},
        {"dangling", kAttrSystem}, {"fifo", kAttrSystem}};
    EXPECT_EQ(full, expected);
    // Without the read-only detail just that one bit disappears; the other entries must be the
    // same.
    expected["locked.mod"] = kAttrArchive;
    EXPECT_EQ(attrsByName(dos.list("C:\\MODS", ListDetail::NoReadOnly).value_or({})), expected);
}

// A directory whose only subdirectories are links to directories lists them; one of files alone
// lists none.
TEST_F(DosViewTest, SubdirectoriesIncludeLinksToDirectories) {
    tree.touch("Songs/a.mod");
    tree.touch("Songs/b.mod");
    ASSERT_EQ(symlink("../Mods", tree.path("Songs/more").c_str()), 0);
    // A link to a file is no subdirectory, so c.mod must not show up beside more.
    ASSERT_EQ(symlink("b.mod", tree.path("Songs/c.mod").c_str()), 0);
    tree.touch("Plain/x.mod");
    auto& dos = tree.makeView(table);
    EXPECT_EQ(msdostest::subdirectoryNames(dos, "C:\\SONGS"), std::vector<std::string>({"more"}));
    EXPECT_EQ(msdostest::subdirectoryNames(dos, "C:\\PLAIN"), std::vector<std::string>());
}

TEST_F(DosViewTest, ListingAMissingDirectoryOrAFileFails) {
    auto& dos = tree.makeView(table);
    struct Case {
        const char* dir;
        int err;
    };
    for (auto c : {Case{"C:\\NOPE", 3}, Case{"C:\\README.TXT", 3}, Case{"C:\\NOPE\\X", 3}, Case{"Q:\\", 15},
                   Case{"N:\\", 21}})
        EXPECT_EQ(msdostest::errorOf(dos.list(c.dir)), c.err) << c.dir;
    qvtest::FaultyHost host;
    // The injected error applies to one opening of the directory. The second listing must work and
    // give both entries, Old and song.mod, so the failure is not remembered.
    host.failDirectory(tree.path("Mods"), EIO);
    EXPECT_EQ(msdostest::errorOf(dos.list("C:\\MODS")), 31);
    const auto again = dos.list("C:\\MODS");
    ASSERT_TRUE(again);
    EXPECT_EQ(again->size(), 2u);
}

TEST_F(DosViewTest, SubdirectoriesAreSortedInUpperCaseOrder) {
    for (auto d : {"Mods/beta", "Mods/Alpha", "Mods/.git", "Mods/gamma"}) tree.mkdir(d);
    auto& dos = tree.makeView(table);
    // The order is that of the upper-case names: .GIT, ALPHA, BETA, GAMMA, OLD. Plain byte order
    // would put Old before beta. A hidden directory is included.
    EXPECT_EQ(msdostest::subdirectoryNames(tree.view(), "C:\\MODS"),
              (std::vector<std::string>{".git", "Alpha", "beta", "gamma", "Old"}));
    EXPECT_TRUE(dos.isDirectory("C:\\mods\\old"));
    EXPECT_TRUE(dos.isDirectory("C:\\"));
    EXPECT_FALSE(dos.isDirectory("C:\\mods\\song.mod"));
    EXPECT_FALSE(dos.isDirectory("C:\\nope"));
}

}  // namespace
