// The file operations on a file as a list showed it (its host directory and host name as read):
// they act on that very file, and when it has gone they fail with 2 and touch no other, not even
// one whose name differs from it in case alone.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "msdos/dos_view.h"
#include "msdos/file_ops.h"
#include "msdos/host_name.h"
#include "temp_tree.h"

namespace {

using msdostest::TempTree;
namespace fs = std::filesystem;

// C:\D holds the case twins SONG.MOD and song.mod (shown by its alias); C:\E is empty.
class ShownFileOps : public testing::Test {
protected:
    ShownFileOps() {
        tree.touch("D/SONG.MOD", "upper");
        tree.touch("D/song.mod", "lower");
        tree.mkdir("E");
        tree.makeView(tree.table());
    }
    msdos::HostFile inD(const char* name) const { return {tree.path("D").string(), name}; }

    TempTree tree;
};

TEST_F(ShownFileOps, AFileThatHasGoneFailsWithTwoAndItsCaseTwinStays) {
    fs::remove(tree.path("D/SONG.MOD"));
    EXPECT_EQ(msdos::deleteFile(inD("SONG.MOD")), 2);
    EXPECT_EQ(msdos::renameFile(tree.view(), inD("SONG.MOD"), "NEW.MOD"), 2);
    EXPECT_EQ(msdos::moveFile(tree.view(), inD("SONG.MOD"), "C:\\E"), 2);
    EXPECT_FALSE(msdos::isThere(inD("SONG.MOD")));
    EXPECT_EQ(tree.read("D/song.mod"), "lower");
    EXPECT_FALSE(tree.exists("D/NEW.MOD"));
    EXPECT_TRUE(fs::is_empty(tree.path("E")));
}

// The directory went and one of another case took its place: the file is gone, not found there.
TEST_F(ShownFileOps, AFileWhoseDirectoryHasGoneFailsWithTwo) {
    fs::remove_all(tree.path("D"));
    tree.touch("d/SONG.MOD", "other directory");
    EXPECT_EQ(msdos::deleteFile(inD("SONG.MOD")), 2);
    EXPECT_EQ(msdos::renameFile(tree.view(), inD("SONG.MOD"), "NEW.MOD"), 2);
    EXPECT_EQ(msdos::moveFile(tree.view(), inD("SONG.MOD"), "C:\\E"), 2);
    EXPECT_EQ(tree.read("d/SONG.MOD"), "other directory");
    EXPECT_TRUE(fs::is_empty(tree.path("E")));
}

// A directory took the shown file's name after the listing: Delete, Rename and Move all refuse it
// with 5 and leave it where it is.
TEST_F(ShownFileOps, ADirectoryThatTookTheFilesNameIsRefusedWithFive) {
    fs::remove(tree.path("D/SONG.MOD"));
    tree.touch("D/SONG.MOD/INSIDE.MOD", "inside");
    EXPECT_EQ(msdos::deleteFile(inD("SONG.MOD")), 5);
    EXPECT_EQ(msdos::renameFile(tree.view(), inD("SONG.MOD"), "NEW.MOD"), 5);
    EXPECT_EQ(msdos::moveFile(tree.view(), inD("SONG.MOD"), "C:\\E"), 5);
    EXPECT_EQ(tree.read("D/SONG.MOD/INSIDE.MOD"), "inside");
    EXPECT_FALSE(tree.exists("D/NEW.MOD"));
    EXPECT_TRUE(fs::is_empty(tree.path("E")));
}

TEST_F(ShownFileOps, EachActsOnTheFileByItsHostName) {
    EXPECT_EQ(msdos::renameFile(tree.view(), inD("song.mod"), "OTHER.MOD"), 0);
    EXPECT_EQ(tree.read("D/OTHER.MOD"), "lower");
    EXPECT_EQ(msdos::moveFile(tree.view(), inD("SONG.MOD"), "C:\\E"), 0);
    EXPECT_EQ(tree.read("E/SONG.MOD"), "upper");
    EXPECT_EQ(msdos::deleteFile(msdos::HostFile{tree.path("E").string(), "SONG.MOD"}), 0);
    EXPECT_FALSE(tree.exists("E/SONG.MOD"));
    EXPECT_EQ(tree.read("D/OTHER.MOD"), "lower");
}

// A case twin shown by its alias keeps its own host name when it moves, also when the move is
// asked for by DOS path, under the alias it is shown by.
TEST_F(ShownFileOps, AMovedCaseTwinKeepsItsHostName) {
    EXPECT_EQ(msdos::moveFile(tree.view(), inD("song.mod"), "C:\\E"), 0);
    EXPECT_EQ(tree.read("E/song.mod"), "lower");
    EXPECT_EQ(msdos::renameFile(tree.view(), "C:\\E\\song.mod", "C:\\D\\song.mod"), 5);  // D holds SONG.MOD
    tree.touch("E/Song.Mod", "third");
    const std::string alias = msdos::aliasOf("Song.Mod");
    ASSERT_EQ(tree.view().list("C:\\E").value_or({}).size(), 2u);
    EXPECT_EQ(msdos::renameFile(tree.view(), "C:\\E\\" + alias, "C:\\D\\" + alias), 0);
    EXPECT_EQ(tree.read("D/Song.Mod"), "third");
}

TEST_F(ShownFileOps, ANameTakenIgnoringCaseOrAFileThatMayNotGoIsRefusedWithFive) {
    tree.touch("E/Song.Mod", "taken");
    EXPECT_EQ(msdos::renameFile(tree.view(), inD("song.mod"), "SONG.MOD"), 5);
    EXPECT_EQ(msdos::moveFile(tree.view(), inD("SONG.MOD"), "C:\\E"), 5);
    chmod(tree.path("D/SONG.MOD").c_str(), 0444);
    EXPECT_EQ(msdos::deleteFile(inD("SONG.MOD")), 5);
    EXPECT_EQ(msdos::deleteFile(msdos::HostFile{tree.root().string(), "E"}), 5);
    EXPECT_EQ(msdos::renameFile(tree.view(), inD("song.mod"), "A\\B.MOD"), 3);
    EXPECT_EQ(msdos::moveFile(tree.view(), inD("song.mod"), "C:\\NONE"), 3);
    EXPECT_EQ(tree.read("D/SONG.MOD"), "upper");
    EXPECT_EQ(tree.read("D/song.mod"), "lower");
    EXPECT_EQ(tree.read("E/Song.Mod"), "taken");
}

}  // namespace
