// When the file list reads its directory: on first use after the path, the pattern or a refresh
// changed it, and then for every way of using it.
#include <cerrno>
#include <functional>

#include "msdos/dos_view.h"
#include "msdos/temp_tree.h"
#include "support/faulty_host.h"
#include "toolkit/file_list.h"
#include "toolkit_fixture.h"

namespace tktest {
namespace {

class FileListReading : public ToolkitTest {
protected:
    void SetUp() override {
        tree.mkdir("MODS");
        tree.mkdir("OTHER");
        for (const char* f : {"MODS/song.mod", "MODS/tune.s3m", "OTHER/keep.mod", "OTHER/note.txt"}) tree.touch(f);
        msdos::DosView& dos = useDrives(tree.table());
        ASSERT_EQ(dos.changeDir("C:\\MODS"), 0);
        addForm("F", formHeader("F") + control("File1", "file", 2, 3, 10, 20, 0));
        record("F", {"File1"}, {tk::Event::Click, tk::Event::DblClick});
    }
    tk::FileList& files() { return get<tk::FileList>("F", "File1"); }
    std::vector<std::string> items() {
        std::vector<std::string> out;
        for (int i = 0; i < files().listCount(); ++i) out.push_back(files().item(i));
        return out;
    }

    msdostest::TempTree tree;
};

TEST_F(FileListReading, PatternThenPathShowTheNewDirectoryAsItIsWhenFirstUsed) {
    files().setPattern("*.MOD");
    files().setPath("C:\\OTHER");
    tree.touch("OTHER/late.mod");
    tree.touch("OTHER/late.txt");
    EXPECT_EQ(items(), std::vector<std::string>({"keep.mod", "late.mod"}));
    EXPECT_EQ(files().listIndex(), -1);
    EXPECT_TRUE(log.empty());
}

// The path as shown and the files listed come from one look at the directory, when it is read:
// a directory that another program renamed in the meantime shows its new spelling.
TEST_F(FileListReading, ThePathShownIsTheOneTheFilesWereReadFrom) {
    files().setPath("c:\\other");
    std::filesystem::rename(tree.path("OTHER"), tree.path("Other"));
    EXPECT_EQ(items(), std::vector<std::string>({"keep.mod", "note.txt"}));
    EXPECT_EQ(files().path(), "C:\\Other");
    // Asked before the read, the path is found then, and the read that follows finds the same.
    files().setPath("C:\\mods");
    EXPECT_EQ(files().path(), "C:\\MODS");
    EXPECT_EQ(items(), std::vector<std::string>({"song.mod", "tune.s3m"}));
    files().setPath("C:\\GONE");
    EXPECT_EQ(files().path(), "C:\\GONE");
    EXPECT_EQ(files().listCount(), 0);
}

// A read that fails shows an empty list. One fault, pending through both setters, is taken by
// the one read that follows them; a setter that read at once would leave the second read whole.
TEST_F(FileListReading, SettersDoNotReadTheFirstUseReadsOnce) {
    files().listCount();
    qvtest::FaultyHost host;
    host.failDirectory(tree.path("OTHER"), EIO);
    files().setPattern("*.*");  // the same: nothing to read
    files().setPattern("*.MOD");
    files().setPath("C:\\OTHER");
    EXPECT_EQ(files().listCount(), 0);
    files().refresh();
    EXPECT_EQ(items(), std::vector<std::string>({"keep.mod"}));
}

// After a refresh a file named "aaa.mod" has come first; each use must find it there.
TEST_F(FileListReading, EveryUseAfterARefreshSeesTheNewList) {
    app.show("F");
    files().setFocus();
    struct Case {
        const char* use;
        std::function<std::string()> firstFileSeen;
    };
    const std::vector<Case> cases = {
        {"count", [&] { return std::to_string(files().listCount()); }},
        {"item", [&] { return files().item(0); }},
        {"index set", [&] { files().setListIndex(0); return files().fileName(); }},
        {"draw", [&] { return textAt(files().screenRow(), files().screenCol(), 7); }},
        {"key", [&] { press(tk::Key::Home); return files().fileName(); }},
        {"letter", [&] { typeKeys("a"); return files().fileName(); }},
        {"click", [&] { clickControl(files()); return files().fileName(); }},
    };
    const std::vector<std::string> expected = {"3", "aaa.mod", "aaa.mod", "aaa.mod", "aaa.mod", "aaa.mod", "aaa.mod"};
    for (std::size_t i = 0; i < cases.size(); ++i) {
        std::filesystem::remove(tree.path("MODS/aaa.mod"));
        files().refresh();
        EXPECT_EQ(files().listCount(), 2) << cases[i].use;
        tree.touch("MODS/aaa.mod");
        files().refresh();
        EXPECT_EQ(cases[i].firstFileSeen(), expected[i]) << cases[i].use;
    }
}

// The list shows its directory's names as read; items added or removed by code stay so until
// the list is read again, and so does a list cleared while it had yet to be read.
TEST_F(FileListReading, ItemsChangedByCodeStayUntilTheNextRead) {
    files().setListIndex(1);
    files().removeItem(0);
    files().addItem("extra.mod");
    EXPECT_EQ(items(), std::vector<std::string>({"tune.s3m", "extra.mod"}));
    EXPECT_EQ(files().fileName(), "tune.s3m");
    files().refresh();
    files().clear();
    EXPECT_EQ(files().listCount(), 0);
    files().refresh();
    EXPECT_EQ(items(), std::vector<std::string>({"song.mod", "tune.s3m"}));
}

}  // namespace
}  // namespace tktest
