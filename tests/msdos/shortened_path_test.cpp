// A DOS path made to fit a label: the name whole, the directories in between left out.
#include <gtest/gtest.h>

#include "msdos/dos_path.h"

namespace {

// Widths count characters of the whole label, the three dots included, and a path that fits
// exactly is kept. The directories nearest the name stay longest.
TEST(ShortenedPath, KeepsTheRootAndTheNameAndAsManyLastDirectoriesAsFit) {
    struct Case {
        const char* path;
        std::size_t width;
        const char* shown;
    };
    // The root, the dots, Album_Title and the name take 7 + 12 + 18 = 37, so width 36 drops the
    // directory and 49 has room for Artist_Name as well. A name too long by itself loses its
    // middle and the root with it: width 20 leaves 9 characters, the dots and 8.
    for (const Case& c : {
             Case{"C:\\MODS\\SONG.MOD", 37, "C:\\MODS\\SONG.MOD"},
             Case{"C:\\MUSIC\\Artist_Name\\Album_Title\\01_first_track.mod", 37,
                  "C:\\...\\Album_Title\\01_first_track.mod"},
             Case{"C:\\MUSIC\\Artist_Name\\Album_Title\\01_first_track.mod", 36, "C:\\...\\01_first_track.mod"},
             Case{"C:\\MUSIC\\Artist_Name\\Album_Title\\01_first_track.mod", 49,
                  "C:\\...\\Artist_Name\\Album_Title\\01_first_track.mod"},
             Case{"C:\\home\\ann\\Music\\Artist_Name\\Album_Title", 39, "C:\\...\\Music\\Artist_Name\\Album_Title"},
             Case{"C:\\A\\a_name_that_is_too_long_for_the_label.mod", 20, "a_name_th...abel.mod"},
             Case{"01_first_track.mod", 12, "01_fi....mod"},
             Case{"SONG.MOD", 12, "SONG.MOD"},
             Case{"C:\\", 2, "C:"},
         })
        EXPECT_EQ(msdos::shortenedPath(c.path, c.width), c.shown) << c.path << " in " << c.width;
}

}  // namespace
