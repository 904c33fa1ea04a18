// The file and directory lists in natural order, when the toolkit's settings ask for it.
#include <string>
#include <vector>

#include "msdos/temp_tree.h"
#include "toolkit/dir_list.h"
#include "toolkit/file_list.h"
#include "toolkit_fixture.h"

namespace tktest {
namespace {

class NaturalLists : public ToolkitTest {
protected:
    void SetUp() override {
        for (const char* f : {"Track 1.mod", "Track 10.mod", "Track 2.mod", "track 11.mod", "Intro.mod"})
            tree.touch(std::string("MUSIC/") + f);
        for (const char* d : {"MUSIC/CD10", "MUSIC/CD9", "MUSIC/cd1"}) tree.mkdir(d);
        useDrives(tree.table());
        ASSERT_EQ(dosView.changeDir("C:\\MUSIC"), 0);
        addForm("B", formHeader("B") + control("File1", "file", 0, 0, 10, 21, 0) +
                         control("Dir1", "dir", 0, 30, 10, 23, 1));
    }
    tk::FileList& files() { return get<tk::FileList>("B", "File1"); }
    tk::DirList& dirs() { return get<tk::DirList>("B", "Dir1"); }
    template <class List>
    static std::vector<std::string> items(const List& list) {
        std::vector<std::string> out;
        for (int i = 0; i < list.listCount(); ++i) out.push_back(list.item(i));
        return out;
    }
    msdostest::TempTree tree;
};

TEST_F(NaturalLists, PlainByDefault) {
    EXPECT_EQ(items(files()), (std::vector<std::string>{"Intro.mod", "Track 1.mod", "Track 10.mod", "track 11.mod",
                                                        "Track 2.mod"}));
    EXPECT_EQ(items(dirs()), (std::vector<std::string>{"C:\\MUSIC\\cd1", "C:\\MUSIC\\CD10", "C:\\MUSIC\\CD9"}));
}

TEST_F(NaturalLists, NaturalFromTheNextReading) {
    app.settings().nameOrder = msdos::NameOrder::Natural;
    EXPECT_EQ(items(files()), (std::vector<std::string>{"Intro.mod", "Track 1.mod", "Track 2.mod", "Track 10.mod",
                                                        "track 11.mod"}));
    EXPECT_EQ(items(dirs()), (std::vector<std::string>{"C:\\MUSIC\\cd1", "C:\\MUSIC\\CD9", "C:\\MUSIC\\CD10"}));
    // Back to plain: a refresh reads the kept listing in the other order.
    app.settings().nameOrder = msdos::NameOrder::Plain;
    files().refresh();
    dirs().refresh();
    EXPECT_EQ(items(files())[2], "Track 10.mod");
    EXPECT_EQ(items(dirs())[1], "C:\\MUSIC\\CD10");
}

// Finding by typing goes to the first name from the top that starts with what was typed, which
// in natural order need not stand next to the others that do.
TEST_F(NaturalLists, TypingFindsTheFirstFromTheTop) {
    app.settings().nameOrder = msdos::NameOrder::Natural;
    app.show("B");
    typeKeys("track 1");
    EXPECT_EQ(files().fileName(), "Track 1.mod");
    clock.advance(std::chrono::seconds(2));
    typeKeys("track 2");
    EXPECT_EQ(files().fileName(), "Track 2.mod");
    clock.advance(std::chrono::seconds(2));
    typeKeys("track 11");
    EXPECT_EQ(files().fileName(), "track 11.mod");
}

}  // namespace
}  // namespace tktest
