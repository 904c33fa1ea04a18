// Names wider than their list: the start, an ellipsis and the end, so that names that differ only
// late still differ on screen.
#include <string>
#include <vector>

#include "msdos/cp850.h"
#include "msdos/temp_tree.h"
#include "toolkit/combo_box.h"
#include "toolkit/dir_list.h"
#include "toolkit/draw_helpers.h"
#include "toolkit/file_list.h"
#include "toolkit/list_box.h"
#include "toolkit_fixture.h"

namespace tktest {
namespace {

std::string fitted(const std::string& name, int width) {
    std::string out;
    return msdos::cp850ToUtf8(tk::fitName(name, width, out));
}

// The ellipsis takes one cell of the width and an odd cell left over goes to the start: at width
// 20 the long title keeps 10 characters, the mark and 9 more; at width 9 it is 4, 1 and 4. An
// extension too long for that split takes cells from the start, down to a single character: 1, 1
// and 8 at width 10.
TEST(FitName, KeepsTheStartAndTheEndAroundOneEllipsis) {
    const struct {
        const char* name;
        int width;
        const char* shown;
    } cases[] = {
        {"SONG.MOD", 12, "SONG.MOD"},                       // fits: as it is
        {"ABCDEFGH.MOD", 12, "ABCDEFGH.MOD"},               // exactly the width
        {"01 - Artist - A Long Title.mp3", 20, "01 - Artis\u2026Title.mp3"},
        {"01 - Artist - A Long Title (live).mp3", 20, "01 - Artis\u2026live).mp3"},
        {"a-very-long-name-without-a-dot", 9, "a-ve\u2026-dot"},
        {"short.a-very-long-extension", 10, "s\u2026xtension"},  // the extension, cut itself
        {"x.verylongextension", 8, "x\u2026ension"},
        {".a-hidden-name-that-is-long", 10, ".a-hi\u2026long"},  // a leading dot is no extension
        {"abcdefgh", 3, "a\u2026h"},
        {"abcdefgh", 2, "ab"},  // no room for a mark
        {"abcdefgh", 0, ""},
    };
    for (const auto& c : cases) EXPECT_EQ(fitted(c.name, c.width), c.shown) << c.name << " in " << c.width;
}

class WholeNames : public ToolkitTest {
protected:
    void SetUp() override {
        for (const char* f : {"01 - Artist - A Long Title.mp3", "01 - Artist - A Long Title (live).mp3",
                              "01 - Artist - A Long Title (demo).mp3", "SONG.MOD"})
            tree.touch(std::string("MUSIC/") + f);
        // The two names differ in their last digit but one, so the rows can be told apart only if
        // the cut keeps the end.
        for (const char* d : {"MUSIC/Artist - Album (Remastered 2011)", "MUSIC/Artist - Album (Remastered 2019)"})
            tree.mkdir(d);
        useDrives(tree.table());
        // Must follow useDrives and come before the window is shown, because the file and
        // directory lists are expected to open on C:\MUSIC. A failure here ends SetUp, and the
        // test body is then skipped.
        ASSERT_EQ(dosView.changeDir("C:\\MUSIC"), 0);
        addForm("B", formHeader("B") + control("File1", "file", 0, 0, 6, 21, 0) +
                         control("Dir1", "dir", 0, 30, 6, 23, 1) + control("List1", "listbox", 10, 0, 4, 19, 2));
        app.show("B");
    }
    // Reads the cells back from the screen, one string a row. Blanks are kept, so expected rows
    // must be padded to the full width.
    std::vector<std::string> rows(int top, int col, int width, int count) {
        std::vector<std::string> out;
        for (int r = top; r < top + count; ++r) out.push_back(msdos::cp850ToUtf8(textAt(r, col, width)));
        return out;
    }
    msdostest::TempTree tree;
};

TEST_F(WholeNames, FileListRowsOfNamesThatDifferOnlyAtTheEnd) {
    // Rows come sorted, not in the order the files were made: a space sorts before a dot, which
    // puts "(demo)" and "(live)" ahead of the plain title. All 21 columns hold text: 10 + 1 + 10.
    EXPECT_EQ(rows(0, 0, 21, 5), (std::vector<std::string>{
                                     "01 - Artis\u2026(demo).mp3",
                                     "01 - Artis\u2026(live).mp3",
                                     "01 - Artis\u2026 Title.mp3",
                                     "SONG.MOD             ",
                                     "                     ",
                                 }));
}

TEST_F(WholeNames, DirectoryListRowsKeepTheirIndent) {
    // Each level indents by one space, and the name is cut to what remains: 23 - 2 = 21 cells.
    EXPECT_EQ(rows(0, 30, 23, 4), (std::vector<std::string>{
                                      "C:\\                    ",
                                      " MUSIC                 ",
                                      "  Artist - A\u2026ered 2011)",
                                      "  Artist - A\u2026ered 2019)",
                                  }));
}

TEST_F(WholeNames, ListBoxRowsLeaveRoomForTheScrollBar) {
    tk::ListBox& list = get<tk::ListBox>("B", "List1");
    // Five items in a list four rows high bring up the scroll bar, leaving 18 of the 19 columns
    // for text.
    for (const char* name : {"A long queued name, take 1.mod", "A long queued name, take 2.mod", "B.MOD",
                             "A long queued name, take 3.mod", "A long queued name, take 4.mod"})
        list.addItem(name);
    const std::vector<std::string> shown = rows(10, 0, 18, 4);  // the last column holds the bar
    EXPECT_EQ(shown, (std::vector<std::string>{
                         "A long qu\u2026ke 1.mod",
                         "A long qu\u2026ke 2.mod",
                         "B.MOD             ",
                         "A long qu\u2026ke 3.mod",
                     }));
}

// The open list of a drop-down keeps its texts as the closed one shows them.
TEST_F(WholeNames, DropDownRowsAreCutAtTheirEnd) {
    addForm("C", formHeader("C") + control("Combo1", "combo", 0, 0, 1, 12, 0));
    tk::ComboBox& combo = get<tk::ComboBox>("C", "Combo1");
    combo.addItem("A player set name");
    app.show("C");
    combo.setDropped(true);
    // Row 1 is the first under the closed box; it shows the first 12 of the 17 characters, without
    // an ellipsis.
    EXPECT_EQ(textAt(1, 0, 12), "A player set");
}

}  // namespace
}  // namespace tktest
