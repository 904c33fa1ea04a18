// The pieces of paths every part of the program takes apart and joins the same way: a DOS path's
// last component, a drive letter's case, and a host directory joined with a name.
#include <gtest/gtest.h>

#include <string>

#include "msdos/dos_path.h"

namespace {

TEST(PathPieces, TheLastPartOfARootIsNothing) {
    struct Case {
        const char* path;
        const char* last;
    };
    for (const Case& c : {Case{"C:\\", ""}, Case{"C:\\MODS", "MODS"}, Case{"C:\\MODS\\SONG.MOD", "SONG.MOD"},
                          Case{"A:SONG.MOD", "SONG.MOD"}, Case{"SONG.MOD", "SONG.MOD"}, Case{"C:", ""}})
        EXPECT_EQ(msdos::lastPart(c.path), c.last) << c.path;
}

TEST(PathPieces, ADriveLetterIsUpperCasedAndNothingElseIsChanged) {
    EXPECT_EQ(msdos::upperDrive('c'), 'C');
    EXPECT_EQ(msdos::upperDrive('Z'), 'Z');
    EXPECT_EQ(msdos::upperDrive('\\'), '\\');
    EXPECT_EQ(msdos::pathDrive("d:\\x"), 'D');
}

TEST(PathPieces, AHostNameJoinsItsDirectoryWithOneSlash) {
    struct Case {
        const char* dir;
        const char* name;
        const char* joined;
    };
    for (const Case& c : {Case{"/", "x", "/x"}, Case{"/a", "x", "/a/x"}, Case{"/a/", "x", "/a/x"},
                          Case{"", "x", "x"}, Case{"/a", "", "/a"}, Case{"", "", ""}})
        EXPECT_EQ(msdos::hostJoin(c.dir, c.name), c.joined) << c.dir << " + " << c.name;
}

}  // namespace
