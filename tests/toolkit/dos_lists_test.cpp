// The drive, directory and file lists on a temporary drive table.
#include <sys/stat.h>

#include <algorithm>

#include "msdos/cp850.h"
#include "msdos/dos_view.h"
#include "msdos/host_name.h"
#include "msdos/as_nobody.h"
#include "msdos/temp_tree.h"
#include "toolkit/dir_list.h"
#include "toolkit/drive_list.h"
#include "toolkit/file_list.h"
#include "toolkit_fixture.h"

namespace tktest {
namespace {

// Builds a small directory tree on the host, maps it as drives C: and D:, and checks how the
// drive, directory and file lists present it under DOS names. SetUp leaves DOS in C:\MODS, with
// D:\SUB as the other drive's directory, and then adds form B with one list of each kind. The
// shared log collects clicks, double clicks and changes of the three lists, plus the keys of Dir1,
// so a test can compare both what a list holds and which events it raised. Tests that need a
// different disk change it through tree and then reread the list.
class DosLists : public ToolkitTest {
protected:
    // The order matters: directories come before the files put in them, and both changeDir calls
    // come before addForm, because a fresh list starts from DOS's current drive and directory.
    void SetUp() override {
        for (const char* d : {"MODS/beta", "MODS/Alpha", "MODS/Alpha/deep", "d/SUB"}) tree.mkdir(d);
        // The mixed case tells upper-case order from byte order: by bytes, Zed.MOD would come
        // before ab.mod. The name with a leading dot serves as the hidden file.
        for (const char* f : {"MODS/song.mod", "MODS/Zed.MOD", "MODS/alpha.s3m", "MODS/.hidden.mod",
                              "MODS/\x61\x62.mod", "top.txt"})
            tree.touch(f);
        mkfifo(tree.path("MODS/pipe.mod").c_str(), 0644);  // not a regular file: a system file
        msdos::DriveTable table = tree.table();
        table.map('D', tree.path("d").string());
        msdos::DosView& dos = useDrives(table);
        // Each drive keeps a current directory of its own. D:\SUB is set here, and opening D:
        // leads there later although C: is the current drive.
        ASSERT_EQ(dos.changeDir("D:\\SUB"), 0);
        ASSERT_EQ(dos.changeDir("C:\\MODS"), 0);
        ASSERT_EQ(dos.setCurrentDrive('C'), 0);
        addForm("B", formHeader("B") +
                         control("Drive1", "drive", 20, 40, 1, 30, 0) +
                         control("Dir1", "dir", 0, 40, 8, 30, 1) +
                         control("File1", "file", 0, 0, 15, 30, 2));
        record("B", {"Drive1", "Dir1", "File1"}, {tk::Event::Click, tk::Event::DblClick, tk::Event::Change});
        recordKeys("B", "Dir1");
    }
    // The three accessors look the control up at each call instead of keeping a reference, so they
    // still work after a test has unloaded the form.
    tk::DirList& dir() { return get<tk::DirList>("B", "Dir1"); }
    tk::FileList& files() { return get<tk::FileList>("B", "File1"); }
    tk::DriveList& drives() { return get<tk::DriveList>("B", "Drive1"); }
    std::vector<std::string> fileItems() {
        std::vector<std::string> out;
        for (int i = 0; i < files().listCount(); ++i) out.push_back(files().item(i));
        return out;
    }

    // Stands behind both drives: its root is C: and its directory d is D:.
    msdostest::TempTree tree;
};

TEST_F(DosLists, FreshListsShowTheCurrentDriveAndDirectory) {
    // The drive text is the lower-case letter with the host directory behind the drive in
    // brackets.
    EXPECT_EQ(drives().drive(), "c: [" + tree.root().string() + "]");
    EXPECT_EQ(dir().path(), "C:\\MODS");
    EXPECT_EQ(files().path(), "C:\\MODS");
    EXPECT_TRUE(log.empty());
}

TEST_F(DosLists, DirectoryListCountsAncestorsBelowZeroAndSubdirectoriesFromZero) {
    tk::DirList& d = dir();
    // The open directory has index -1 and each ancestor is one lower, so here the root is -2. Past
    // either end, item() gives an empty string.
    EXPECT_EQ(d.listIndex(), -1);
    EXPECT_EQ(d.item(-1), "C:\\MODS");
    EXPECT_EQ(d.item(-2), "C:\\");
    EXPECT_EQ(d.item(-3), "");
    ASSERT_EQ(d.listCount(), 2);
    EXPECT_EQ(d.item(0), "C:\\MODS\\Alpha");
    EXPECT_EQ(d.item(1), "C:\\MODS\\beta");
    EXPECT_EQ(d.item(2), "");
    app.show("B");
    EXPECT_EQ(textAt(0, 40, 8), "C:\\     ");
    EXPECT_EQ(textAt(1, 40, 8), " MODS   ");
    EXPECT_EQ(textAt(2, 40, 8), "  Alpha ");
    EXPECT_EQ(textAt(3, 40, 8), "  beta  ");
}

TEST_F(DosLists, DirectoryPathToANewValueRelistsAndRaisesChange) {
    tk::DirList& d = dir();
    d.setListIndex(1);
    EXPECT_TRUE(d.setPath("C:\\MODS\\Alpha"));
    // The setListIndex above left no entry: unlike the file list, the directory list raises no
    // click when code moves its highlight.
    EXPECT_EQ(log, std::vector<std::string>({"Dir1 change"}));
    EXPECT_EQ(d.path(), "C:\\MODS\\Alpha");
    EXPECT_EQ(d.listIndex(), -1);
    EXPECT_EQ(d.item(-3), "C:\\");
    EXPECT_EQ(d.item(0), "C:\\MODS\\Alpha\\deep");
    EXPECT_TRUE(d.setPath(".."));  // relative to DOS's current directory, C:\MODS
    EXPECT_EQ(d.path(), "C:\\");
    EXPECT_EQ(d.item(-1), "C:\\");
    EXPECT_EQ(log.size(), 2u);
}

TEST_F(DosLists, DirectoryPathToTheSameValueDoesNothing) {
    tk::DirList& d = dir();
    // A highlight off its starting place of -1 makes a needless reread visible, since opening a
    // directory puts it back to -1.
    d.setListIndex(0);
    EXPECT_TRUE(d.setPath("C:\\MODS"));
    EXPECT_TRUE(d.setPath("c:\\mods"));  // DOS names ignore case
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(d.path(), "C:\\MODS");
    EXPECT_EQ(d.listIndex(), 0);
}

TEST_F(DosLists, DirectoryPathThatIsNoDirectoryIsRefused) {
    tk::DirList& d = dir();
    // In turn: a missing name, a file, a drive that is not mapped, and a drive text for an
    // unmapped drive.
    for (const char* bad : {"C:\\NOPE", "C:\\MODS\\song.mod", "Q:\\", "E: [x]"}) {
        EXPECT_FALSE(d.setPath(bad)) << bad;
        EXPECT_EQ(d.path(), "C:\\MODS");
    }
    EXPECT_TRUE(log.empty());
}

// A directory that can be read but not entered would list names that no operation can reach;
// one that can be entered but not read would list nothing. Both are refused alike.
TEST_F(DosLists, ADirectoryThatCannotBeEnteredOrReadIsRefused) {
    // The other user must be able to pass through the root, or each path would fail there and the
    // refusals below would prove nothing.
    chmod(tree.root().c_str(), 0755);
    tree.touch("MODS/beta/X.MOD");
    tree.mkdir("MODS/Alpha/deep");
    chmod(tree.path("MODS/beta").c_str(), 0744);   // r without x for others
    chmod(tree.path("MODS/Alpha").c_str(), 0711);  // x without r for others
    // The order counts: both refusals and the unchanged path are checked before deep is opened,
    // which moves the list. Deep opens although its parent Alpha is refused, because passing
    // through Alpha needs x but not r.
    auto refused = msdostest::asNobody([&] {
        return !dir().setPath("C:\\MODS\\beta") && !dir().setPath("C:\\MODS\\Alpha") && dir().path() == "C:\\MODS" &&
               dir().setPath("C:\\MODS\\Alpha\\deep");
    });
    // An empty result means the check could not run as another user, which is not the same as a
    // false one.
    if (!refused) GTEST_SKIP() << "no unprivileged user to check with";
    EXPECT_TRUE(*refused);
}

// Another program removes the open directory and its parent: a path that cannot be opened then
// takes the list to the nearest ancestor that is there, and so does a fresh list.
TEST_F(DosLists, AListWhoseDirectoryIsGoneGoesToTheNearestAncestorThatIsThere) {
    ASSERT_TRUE(dir().setPath("C:\\MODS\\Alpha\\deep"));
    // DOS's directory is moved too, because the fresh list at the end starts from it.
    ASSERT_EQ(dosView.changeDir("C:\\MODS\\Alpha\\deep"), 0);
    log.clear();
    std::filesystem::remove_all(tree.path("MODS/Alpha"));
    // False means that the requested path was not opened, yet the list has moved and raised
    // Change. A caller must read path() afterwards instead of assuming that a refusal left it
    // alone.
    EXPECT_FALSE(dir().setPath("C:\\MODS\\Alpha\\deep"));
    EXPECT_EQ(dir().path(), "C:\\MODS");
    EXPECT_EQ(dir().listCount(), 1);  // beta
    EXPECT_EQ(log, std::vector<std::string>({"Dir1 change"}));
    EXPECT_FALSE(dir().setPath("C:\\NOPE"));  // from a directory that is there: refused as ever
    EXPECT_EQ(log.size(), 1u);

    // The next dir() gives a fresh list. DOS still names the removed deep directory, so the list
    // climbs to C:\MODS by itself.
    app.unload("B");
    EXPECT_EQ(dir().path(), "C:\\MODS");
}

TEST_F(DosLists, DriveTextOpensThatDrivesCurrentDirectory) {
    tk::DirList& d = dir();
    // A drive text has no path, so the drive's current directory is opened: D:\SUB from SetUp, not
    // D:\. The text in brackets plays no part, as the "whatever" below shows.
    EXPECT_TRUE(d.setPath(drives().driveText('d')));
    EXPECT_EQ(d.path(), "D:\\SUB");
    EXPECT_EQ(d.item(-2), "D:\\");
    EXPECT_TRUE(d.setPath("c: [whatever]"));
    EXPECT_EQ(d.path(), "C:\\MODS");
    EXPECT_EQ(log, std::vector<std::string>({"Dir1 change", "Dir1 change"}));
}

TEST_F(DosLists, KeysMoveTheHighlightOnlyAndADoubleClickOpens) {
    app.show("B");
    tk::DirList& d = dir();
    d.setFocus();
    // From -1, two Downs give 0 and 1. Three Ups then give 0, -1 and -2, the root.
    press(tk::Key::Down);
    press(tk::Key::Down);
    EXPECT_EQ(d.listIndex(), 1);
    press(tk::Key::Up);
    press(tk::Key::Up);
    press(tk::Key::Up);
    EXPECT_EQ(d.listIndex(), -2);
    press(tk::Key::Enter);
    EXPECT_EQ(d.path(), "C:\\MODS");
    // Arrow keys leave no key entry, while Enter is reported as character 13 and opens nothing.
    EXPECT_EQ(log, std::vector<std::string>({"Dir1 key 13"}));
    log.clear();
    // Row 2 is index 0, below the two ancestor rows. Both clicks are queued before run(), so they
    // arrive as a double click, and the log shows Change without a click entry.
    backend.click(d.screenRow() + 2, d.screenCol() + 3);  // "Alpha"
    backend.click(d.screenRow() + 2, d.screenCol() + 3);
    run();
    EXPECT_EQ(d.path(), "C:\\MODS\\Alpha");
    EXPECT_EQ(log, std::vector<std::string>({"Dir1 change"}));
}

TEST_F(DosLists, WheelScrollsTheDirectoryListAndAMoveBringsTheHighlightBack) {
    for (int i = 0; i < 12; ++i) tree.mkdir("MODS/sub" + std::to_string(10 + i));
    app.show("B");
    tk::DirList& d = dir();
    d.refresh();
    // Twelve new directories beside Alpha and beta. With the two ancestors that makes 16 rows in a
    // list 8 high, enough to scroll.
    ASSERT_EQ(d.listCount(), 14);
    backend.wheel(d.screenRow() + 1, d.screenCol() + 1, false);
    run();
    EXPECT_EQ(textAt(0, 40, 8), "  beta  ");  // three rows down
    d.setFocus();
    press(tk::Key::Home);
    EXPECT_EQ(d.listIndex(), -2);
    EXPECT_EQ(textAt(0, 40, 4), "C:\\ ");
}

TEST_F(DosLists, FileListShowsMatchingFilesInUpperCaseOrder) {
    // The hidden file, the pipe and the subdirectories are left out.
    EXPECT_EQ(fileItems(), std::vector<std::string>({"ab.mod", "alpha.s3m", "song.mod", "Zed.MOD"}));
    files().setPattern("*.MOD");
    EXPECT_EQ(fileItems(), std::vector<std::string>({"ab.mod", "song.mod", "Zed.MOD"}));
    // A semicolon separates patterns, and a file matching either one is listed. Case is ignored,
    // so z* finds Zed.MOD.
    files().setPattern("*.s3m;z*");
    EXPECT_EQ(fileItems(), std::vector<std::string>({"alpha.s3m", "Zed.MOD"}));
    EXPECT_TRUE(log.empty());
}

// Names equal in upper case are case twins: the one in upper case keeps its name, the others are
// listed by their aliases, in upper-case order after it.
TEST_F(DosLists, FileListShowsCaseTwinsByTheirAliasesBesideTheUpperCaseOne) {
    // With song.mod from SetUp this makes four names that differ in case alone, which needs a host
    // file system that tells case apart.
    for (const char* f : {"MODS/song.MOD", "MODS/SONG.MOD", "MODS/Song.mod"}) tree.touch(f);
    files().refresh();
    std::vector<std::string> aliases = {msdos::aliasOf("song.MOD"), msdos::aliasOf("Song.mod"),
                                        msdos::aliasOf("song.mod")};
    // Aliases equal when case is ignored fall back to byte order, so that the expected order is
    // definite.
    std::sort(aliases.begin(), aliases.end(), [](const std::string& a, const std::string& b) {
        const int byKey = msdos::compareIgnoringCase(a, b);
        return byKey != 0 ? byKey < 0 : a < b;
    });
    std::vector<std::string> expected = {"ab.mod", "alpha.s3m", "SONG.MOD"};
    expected.insert(expected.end(), aliases.begin(), aliases.end());
    expected.push_back("Zed.MOD");
    EXPECT_EQ(fileItems(), expected);
}

TEST_F(DosLists, HiddenAndSystemFilesOnlyWhenAsked) {
    addForm("H", formHeader("H") + control("File1", "file", 0, 0, 5, 20, 0, "attributes = [\"normal\", \"hidden\", \"system\"]"));
    auto& all = get<tk::FileList>("H", "File1");
    // The four normal files plus .hidden.mod and pipe.mod. The pipe sorts before song.mod, which
    // therefore has index 4 instead of 2.
    EXPECT_EQ(all.listCount(), 6);
    EXPECT_EQ(all.item(0), ".hidden.mod");
    EXPECT_EQ(all.item(4), "song.mod");
}

TEST_F(DosLists, SameFilePathKeepsListAndSelectionANewOneRereads) {
    tk::FileList& f = files();
    f.setListIndex(2);
    EXPECT_EQ(f.fileName(), "song.mod");
    // The new file shows whether the list was read again: the count stays 4 until a different path
    // forces a reread, and is 5 on the return to C:\MODS.
    tree.touch("MODS/new.mod");
    f.setPath("C:\\MODS");
    f.setPath("c:\\mods");
    EXPECT_EQ(f.listIndex(), 2);
    EXPECT_EQ(f.listCount(), 4);  // not re-read
    f.setPattern("*.*");
    EXPECT_EQ(f.listIndex(), 2);
    f.setPath("C:\\");
    EXPECT_EQ(f.listIndex(), -1);
    EXPECT_EQ(f.fileName(), "");
    EXPECT_EQ(fileItems(), std::vector<std::string>({"top.txt"}));
    f.setPath("C:\\MODS");
    EXPECT_EQ(f.listCount(), 5);
    // Change is recorded for this list as well, but a new path does not raise it here.
    EXPECT_EQ(log, std::vector<std::string>({"File1 click"}));  // only the selection by code
}

TEST_F(DosLists, RefreshRereadsAndSelectsNothing) {
    tk::FileList& f = files();
    f.setListIndex(0);
    tree.touch("MODS/aaa.mod");
    std::filesystem::remove(tree.path("MODS/song.mod"));
    log.clear();
    f.refresh();
    EXPECT_EQ(fileItems(), std::vector<std::string>({"aaa.mod", "ab.mod", "alpha.s3m", "Zed.MOD"}));
    // The selection is dropped even though ab.mod, selected before, is still listed, now at index
    // 1.
    EXPECT_EQ(f.listIndex(), -1);
    EXPECT_TRUE(log.empty());
}

TEST_F(DosLists, FileListDoubleClickFollowsTheClick) {
    app.show("B");
    tk::FileList& f = files();
    backend.click(f.screenRow() + 1, f.screenCol());
    backend.click(f.screenRow() + 1, f.screenCol());
    run();
    EXPECT_EQ(f.fileName(), "alpha.s3m");
    // The first press selects and clicks, and the second raises another click before the double
    // click.
    EXPECT_EQ(log, std::vector<std::string>({"File1 click", "File1 click", "File1 dblclick"}));
}

TEST_F(DosLists, DriveListTakesADriveTextOrAPathAndRaisesChangeWhenItDiffers) {
    tk::DriveList& d = drives();
    // Only the letter counts: the path need not exist, and C: is already chosen, so no event
    // follows.
    d.setDrive("c:\\anything");
    EXPECT_TRUE(log.empty());
    d.setDrive("D:\\SUB");
    EXPECT_EQ(d.drive(), "d: [" + tree.path("d").string() + "]");
    d.setDrive("q: [nowhere]");  // not mapped: ignored
    EXPECT_EQ(d.drive().substr(0, 2), "d:");
    d.setDrive(d.driveText('C'));
    // One change to D: and one back to C:. The unmapped q: added none.
    EXPECT_EQ(log, std::vector<std::string>({"Drive1 change", "Drive1 change"}));
}

TEST_F(DosLists, DriveListOpensAndChoosesByKeys) {
    app.show("B");
    tk::DriveList& d = drives();
    d.setFocus();
    press(tk::Key::F4);
    EXPECT_TRUE(d.dropped());
    // The open list drops below the control's own row 20, one drive to a row.
    EXPECT_EQ(textAt(21, 40, 2), "c:");
    EXPECT_EQ(textAt(22, 40, 2), "d:");
    // While the list is open an arrow moves the highlight alone, and Enter makes the choice and
    // raises Change.
    press(tk::Key::Down);
    EXPECT_TRUE(log.empty());
    press(tk::Key::Enter);
    EXPECT_FALSE(d.dropped());
    EXPECT_EQ(d.drive().substr(0, 2), "d:");
    press(tk::Key::Up);  // closed, an arrow changes the drive at once
    EXPECT_EQ(d.drive().substr(0, 2), "c:");
    EXPECT_EQ(log, std::vector<std::string>({"Drive1 change", "Drive1 change"}));
}

}  // namespace
}  // namespace tktest
