// Host names the DOS view must show and lead back to: every byte a name may hold, bytes that are
// no UTF-8, names of 255 bytes, names that differ only in case, names whose aliases collide, a
// path of about 4,000 bytes and a directory of 100,000 entries.
// The window lists and opens them, plays, renames, deletes and moves through the names it shows,
// and only the file meant changes.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "msdos/dos_view.h"
#include "msdos/host_name.h"
#include "program/file_dialogs.h"
#include "support/colliding_names.h"
#include "support/program_world.h"
#include "tree_snapshot.h"

namespace {

namespace fs = std::filesystem;
using qvtest::ProgramWorld;
using tk::Key;

// One name for each byte but NUL and '/', the byte second so that a leading '.' does not hide it
// (and ':' stands where a drive letter's colon would); sequences that are no UTF-8; 255 bytes
// that convert, and 255 that do not.
std::vector<std::string> hostileNames() {
    std::vector<std::string> names;
    for (int b = 1; b < 256; ++b)
        if (b != '/') names.push_back(std::string("N") + static_cast<char>(b) + ".MOD");
    for (const char* bad : {"\xc3(.MOD", "\xe2\x82.MOD", "\xed\xa0\x80.MOD", "\xc0\xaf.MOD", "\xf8\x88\x80\x80\x80.MOD",
                            "caf\xe9.MOD", "\xff\xfe\xfd"})
        names.emplace_back(bad);
    std::string utf8;
    while (utf8.size() < 250) utf8 += "\xc3\xa9";  // é
    names.push_back(utf8 + "X.MOD");
    names.push_back(std::string(251, '\xff') + ".MOD");
    names.push_back(std::string(251, 'L') + ".MOD");
    // Names that differ only in case: each is a file (or directory) of its own to DOS too.
    for (const char* twin : {"TWIN.MOD", "twin.mod", "Twin.Mod"}) names.emplace_back(twin);
    // Two names whose aliases hash alike, and one spelled like that alias.
    const auto [first, second] = qvtest::collidingNames(".MOD");
    for (const std::string& n : {first, second, msdos::aliasOf(first)}) names.push_back(n);
    return names;
}

std::string hostOf(ProgramWorld& w, const std::string& dosPath) {
    return w.dosView().toHost(dosPath).value_or("(none)");
}

std::string withBackslash(const std::string& dir) { return dir.size() > 3 ? dir + "\\" : dir; }

// The host file each item of the file list leads to.
std::vector<std::string> listedHostFiles(ProgramWorld& w) {
    std::vector<std::string> hosts;
    for (int i = 0; i < w.file1().listCount(); ++i)
        hosts.push_back(hostOf(w, withBackslash(w.file1().path()) + w.file1().item(i)));
    return hosts;
}

// The world's touch takes a backslash for a separator; these names hold it as a byte.
void makeFile(const fs::path& file, const std::string& content) {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << content;
}

void startWithEveryFile(ProgramWorld& w, const char* dir) {
    w.writeConfig({ProgramWorld::playerSet("Every file", "P", "*.*", "", "", 1)});
    w.cd(dir);
    w.start();
}

// A file of every hostile name in C:\NAMES, each holding its own name, and C:\NAMES\SUB.
class HostileNames : public testing::Test {
protected:
    HostileNames() {
        for (const std::string& n : names) makeFile(host(n), n);
        w.mkdir("NAMES/SUB");
        startWithEveryFile(w, "C:\\NAMES");
    }
    std::string host(const std::string& name) const { return (w.hostPath("NAMES") / name).string(); }
    int indexOf(const std::string& name) {
        const std::vector<std::string> hosts = listedHostFiles(w);
        return static_cast<int>(std::find(hosts.begin(), hosts.end(), host(name)) - hosts.begin());
    }

    const std::vector<std::string> names = hostileNames();
    ProgramWorld w;
};

TEST_F(HostileNames, EachIsListedOnceLeadsToItsOwnFileAndPlaysThatFile) {
    std::set<std::string> expected;
    for (const std::string& n : names) expected.insert(host(n));
    const std::vector<std::string> hosts = listedHostFiles(w);
    EXPECT_EQ(std::set<std::string>(hosts.begin(), hosts.end()), expected);
    ASSERT_EQ(hosts.size(), names.size());

    std::vector<std::string> played;
    w.interpreter().hook = [&](const msdos::PlayerLine* line) {
        played.push_back(hostOf(w, line->path));
        return msdos::RunOutcome{};
    };
    for (int i = 0; i < static_cast<int>(hosts.size()); ++i) {
        w.file1().setListIndex(i);
        w.press(Key::Enter);
        w.runUntilIdle();
    }
    EXPECT_EQ(played, hosts);
    EXPECT_EQ(w.file1().listCount(), static_cast<int>(names.size()));
}

// The names most likely to go wrong, each renamed, deleted and moved by the dialogs: a colon where
// a drive letter's would be, a backslash, a control code, no UTF-8, 255 bytes with and without
// an alias, two case twins, and the two names of one alias with the one spelled like it.
TEST_F(HostileNames, RenameDeleteAndMoveChangeThatFileAlone) {
    const std::vector<std::string> picked = {"N:.MOD", "N\\.MOD", "N\x01.MOD", "N\xff.MOD", "\xed\xa0\x80.MOD",
                                             names[names.size() - 9], names[names.size() - 8],
                                             "TWIN.MOD", "twin.mod",
                                             names[names.size() - 3], names[names.size() - 2], names.back()};
    const fs::path root = w.hostPath("NAMES");
    for (const std::string& name : picked) {
        for (const std::string op : {"rename", "delete", "move"}) {
            SCOPED_TRACE(op + " " + name.substr(0, 12));
            const soak::TreeSnapshot before = soak::snapshotTree(root);
            const int index = indexOf(name);
            ASSERT_LT(index, w.file1().listCount());
            w.file1().setListIndex(index);
            if (op == "rename") {
                w.alt('n');
                w.press(Key::Backspace);  // the selected old name: a long one takes no letter
                w.type("R.MOD");
            } else if (op == "delete") {
                w.alt('l');
                w.press(Key::Tab);
            } else {
                w.alt('m');
                w.press(Key::Down);  // SUB
                w.type(" ");         // opened
            }
            w.press(Key::Enter);
            w.runUntilIdle();
            ASSERT_FALSE(w.exhaustedInModal());
            const soak::TreeChange change = soak::compareTrees(before, soak::snapshotTree(root));
            EXPECT_TRUE(change.added.empty());
            EXPECT_TRUE(change.written.empty());
            if (op == "delete") {
                ASSERT_EQ(change.removed.size(), 1u);
                EXPECT_EQ(change.removed[0].path, host(name));
                EXPECT_TRUE(change.moved.empty());
                makeFile(host(name), name);  // back for the next name's turn
            } else {
                ASSERT_EQ(change.moved.size(), 1u);
                EXPECT_TRUE(change.removed.empty());
                EXPECT_EQ(change.moved[0].first.path, host(name));
                EXPECT_EQ(change.moved[0].second.path, op == "rename" ? host("R.MOD") : host("SUB") + "/" + name);
                fs::rename(change.moved[0].second.path, host(name));
            }
            w.file1().refresh();
        }
    }
}

// Every directory named like the files, each holding IN.MOD: opened from the directory list,
// each shows its own file, and going up comes back.
TEST(HostileDirectoryNames, EachOpensItsOwnDirectory) {
    ProgramWorld w;
    const std::vector<std::string> names = hostileNames();
    std::set<std::string> expected;
    for (const std::string& n : names) {
        makeFile(w.hostPath("DIRS") / n / "IN.MOD", n);
        expected.insert((w.hostPath("DIRS") / n).string());
    }
    startWithEveryFile(w, "C:\\DIRS");
    w.alt('d');
    ASSERT_EQ(w.dir2().listCount(), static_cast<int>(names.size()));
    std::set<std::string> opened;
    for (int i = 0; i < static_cast<int>(names.size()); ++i) {
        w.dir2().setListIndex(i);
        w.press(Key::Enter);
        w.runUntilIdle();
        const std::string here = hostOf(w, w.dir2().path());
        opened.insert(here);
        EXPECT_EQ(listedHostFiles(w), std::vector<std::string>{here + "/IN.MOD"}) << here;
        w.press(Key::Up);  // the parent
        w.press(Key::Enter);
        w.runUntilIdle();
        ASSERT_EQ(w.dir2().path(), "C:\\DIRS");
    }
    EXPECT_EQ(opened, expected);
}

// About 4,000 bytes of host path, every fifth directory a name shown by its alias: opened level
// by level with the keys, the file at the bottom plays, is renamed and is deleted.
TEST(HostileLongPath, IsOpenedPlayedRenamedAndDeleted) {
    ProgramWorld w;
    std::string rel = "DEEP";
    for (int level = 0; rel.size() < 3900; ++level) {
        char tag[16];
        std::snprintf(tag, sizeof tag, "%02d", level);
        rel += "/" + std::string(level % 5 == 4 ? "\xff" : "D") + tag + std::string(90, 'x');
    }
    const int levels = static_cast<int>(std::count(rel.begin(), rel.end(), '/'));
    w.touch(rel + "/BOTTOM.MOD", "bottom");
    const std::string bottom = w.hostPath(rel + "/BOTTOM.MOD").string();
    ASSERT_GT(bottom.size(), 3950u);
    startWithEveryFile(w, "C:\\DEEP");
    w.alt('d');
    for (int i = 0; i < levels; ++i) {
        w.press(Key::Down);
        w.press(Key::Enter);
    }
    w.runUntilIdle();
    ASSERT_EQ(listedHostFiles(w), std::vector<std::string>{bottom});

    std::vector<std::string> played;
    w.interpreter().hook = [&](const msdos::PlayerLine* line) {
        played.push_back(hostOf(w, line->path));
        return msdos::RunOutcome{};
    };
    w.alt('p');
    w.runUntilIdle();
    EXPECT_EQ(played, std::vector<std::string>{bottom});

    w.alt('n');
    w.type("R.MOD");
    w.press(Key::Enter);
    w.runUntilIdle();
    const std::string renamed = fs::path(bottom).parent_path() / "R.MOD";
    EXPECT_EQ(qvtest::contents(renamed), "bottom");
    EXPECT_FALSE(fs::exists(bottom));
    EXPECT_EQ(listedHostFiles(w), std::vector<std::string>{renamed});

    w.alt('l');
    w.press(Key::Tab);
    w.press(Key::Enter);
    w.runUntilIdle();
    EXPECT_FALSE(fs::exists(renamed));
    EXPECT_TRUE(fs::is_empty(fs::path(bottom).parent_path()));
    EXPECT_EQ(w.file1().listCount(), 0);
}

// 100,000 entries: 1,000 directories and 99,000 files (made with open and close, quickly).
TEST(HostileLargeDirectory, IsListedOpenedAndOnlyTheFileMeantChanges) {
    ProgramWorld w;
    const fs::path big = w.hostPath("BIG");
    fs::create_directories(big);
    char name[32];
    for (int i = 0; i < 1000; ++i) {
        std::snprintf(name, sizeof name, "D%04d", i);
        fs::create_directory(big / name);
    }
    for (int i = 0; i < 99000; ++i) {
        std::snprintf(name, sizeof name, "F%05d.MOD", i);
        const int fd = open((big / name).c_str(), O_CREAT | O_WRONLY | O_CLOEXEC, 0644);
        ASSERT_GE(fd, 0);
        close(fd);
    }
    w.touch("BIG/D0999/INSIDE.MOD");
    startWithEveryFile(w, "C:\\BIG");
    ASSERT_EQ(w.file1().listCount(), 99000);
    ASSERT_EQ(w.dir2().listCount(), 1000);
    EXPECT_EQ(w.file1().item(98765), "F98765.MOD");

    std::vector<std::string> played;
    w.interpreter().hook = [&](const msdos::PlayerLine* line) {
        played.push_back(hostOf(w, line->path));
        return msdos::RunOutcome{};
    };
    w.file1().setListIndex(54321);
    w.press(Key::Enter);
    w.runUntilIdle();
    EXPECT_EQ(played, std::vector<std::string>{(big / "F54321.MOD").string()});
    EXPECT_EQ(w.file1().fileName(), "F54321.MOD");  // the same file again after the run

    const soak::TreeSnapshot before = soak::snapshotTree(big);
    w.alt('n');
    w.type("R.MOD");
    w.press(Key::Enter);
    w.runUntilIdle();
    w.file1().setListIndex(0);
    w.alt('l');
    w.press(Key::Tab);
    w.press(Key::Enter);
    w.runUntilIdle();
    const soak::TreeChange change = soak::compareTrees(before, soak::snapshotTree(big));
    ASSERT_EQ(change.moved.size(), 1u);
    EXPECT_EQ(change.moved[0].first.path, (big / "F54321.MOD").string());
    EXPECT_EQ(change.moved[0].second.path, (big / "R.MOD").string());
    ASSERT_EQ(change.removed.size(), 1u);
    EXPECT_EQ(change.removed[0].path, (big / "F00000.MOD").string());
    EXPECT_TRUE(change.added.empty());
    EXPECT_EQ(w.file1().listCount(), 98999);

    w.alt('d');
    w.press(Key::End);
    w.press(Key::Enter);
    w.runUntilIdle();
    EXPECT_EQ(w.dir2().path(), "C:\\BIG\\D0999");
    EXPECT_EQ(listedHostFiles(w), std::vector<std::string>{(big / "D0999/INSIDE.MOD").string()});
}

}  // namespace
