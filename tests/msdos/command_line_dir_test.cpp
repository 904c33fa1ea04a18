// The directory named on the command line: a DOS path or a host path, found as the DOS view
// shows it, or the reason its message gives when it names no directory a drive shows.
#include "msdos/command_line_dir.h"

#include <gtest/gtest.h>

#include <string>

#include "temp_tree.h"

namespace {

using msdostest::TempTree;

// The DOS path DIR comes to, or the reason the program's message gives for refusing it.
std::string outcome(const msdos::DosView& dos, const std::string& arg) {
    const auto dir = msdos::commandLineDir(dos, arg);
    return dir ? *dir : "refused: " + dir.error().reason;
}

TEST(CommandLineDir, ADirectoryIsFoundAsTheDriveShowsItAndAnythingElseIsRefusedWithItsReason) {
    TempTree tree;
    tree.mkdir("c/Music");
    tree.touch("c/song.mod");
    tree.mkdir("outside");
    msdos::DriveTable table;
    table.map('C', tree.path("c").string());
    const msdos::DosView& dos = tree.makeView(table);
    std::filesystem::current_path(tree.path("c"));
    struct Case {
        std::string arg;
        std::string expected;
    };
    const Case cases[] = {
        {"C:\\MUSIC", "C:\\Music"},
        {"c:\\music\\", "C:\\Music"},
        {tree.path("c/Music").string(), "C:\\Music"},
        {"Music", "C:\\Music"},
        {"./Music/..", "C:\\"},
        {"C:\\SONG.MOD", "refused: Not a directory"},
        {tree.path("c/song.mod").string(), "refused: Not a directory"},
        {"C:\\NOPE", "refused: No such file or directory"},
        {"C:\\NOPE\\DEEPER", "refused: No such file or directory"},
        {"nope", "refused: No such file or directory"},
        {"", "refused: No such file or directory"},
        {tree.path("outside").string(), "refused: no drive shows it"},
        {"../outside", "refused: no drive shows it"},
    };
    for (const Case& c : cases) EXPECT_EQ(outcome(dos, c.arg), c.expected) << c.arg;
}

}  // namespace
