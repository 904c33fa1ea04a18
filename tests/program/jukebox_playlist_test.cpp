// Playlists queued: Queue and Insert on an M3U, M3U8 or PLS queue the files it names (relative
// names from the list's own directory), pass over what names nothing a player can be given and
// say so once; Enter still hands the list itself to the player.
#include <filesystem>
#include <string>
#include <vector>

#include "file_dialogs.h"
#include "forms/Err_1.h"
#include "jukebox_world.h"

namespace jbtest {
namespace {

using Strings = std::vector<std::string>;

// Each test puts one list file into C:\MODS, queues it through the keyboard and compares the
// message raised with the two lists of the JukeBox window: names in list 0, directories in list 1,
// an entry sitting at the same position in both.
class JukeBoxPlaylist : public JukeBoxTest {
protected:
    void SetUp() override {
        // The pattern takes in the list extensions as well as *.MOD; the tests select the playlist
        // in the main window's file list, so it has to match there like a module.
        w.writeConfig({qvtest::ProgramWorld::playerSet("Mods", "GUSMOD", "*.MOD;*.M3U;*.M3U8;*.PLS", "", "", 1)});
        w.touch("MODS/A.MOD");
        w.touch("MODS/SUB/B.MOD");
        w.touch("OTHER/C.MOD");
    }
    std::string errorShown() { return w.caption(qv::Err_1::LblErrHead) + " / " + w.caption(qv::Err_1::LblErr_1); }
    // Starts in C:\MODS with the list there selected; queues it with Queue, or Insert; returns
    // the message it raised ("" for none).
    std::string queueList(const std::string& name, const std::string& text, bool insert = false) {
        // Written before the program starts, so that the loop below finds the list by name; its
        // position varies with the modules that sort around it.
        w.touch("MODS/" + name, text);
        startIn("C:\\MODS", {});
        for (int i = 0; i < w.file1().listCount(); ++i)
            if (w.file1().item(i) == name) w.file1().setListIndex(i);
        std::string shown;
        qvtest::DialogSteps steps(w, {[&] {
            shown = errorShown();
            w.press(tk::Key::Enter);
        }});
        // The result is not looked at: a list that raises no message leaves the step unrun, and
        // shown keeps its empty string.
        steps.runAfter([&] {
            if (insert) w.press(tk::Key::Insert);
            else w.alt('Q');
        });
        return shown;
    }
    std::string big(std::size_t lines, const std::string& line) {
        std::string out;
        for (std::size_t i = 0; i < lines; ++i) out += line + "\n";
        return out;
    }
};

TEST_F(JukeBoxPlaylist, AnExtendedM3uQueuesItsFilesRelativeToItsOwnDirectory) {
    const std::string other = w.hostPath("OTHER/C.MOD").string();
    // Seven lines and a blank one give four entries and no message: the two # lines and the blank
    // line are not counted as skipped, the CR after the first A.MOD is dropped, the absolute host
    // path is taken as it stands, and ../MODS/./A.MOD comes out as plain C:\MODS.
    EXPECT_EQ(queueList("LIST.M3U", "#EXTM3U\n#EXTINF:12,Song A\nA.MOD\r\nSUB/B.MOD\n\n" + other + "\n../MODS/./A.MOD\n"), "");
    EXPECT_EQ(items(0), (Strings{"A.MOD", "B.MOD", "C.MOD", "A.MOD"}));
    EXPECT_EQ(items(1), (Strings{"C:\\MODS", "C:\\MODS\\SUB", "C:\\OTHER", "C:\\MODS"}));
    // The item data carries the host path of the entry, beside the DOS name and directory shown in
    // the lists.
    EXPECT_EQ(list(0).itemData(2), other);
    EXPECT_EQ(w.file1().fileName(), "LIST.M3U") << "the last file: the selection stays";
}

TEST_F(JukeBoxPlaylist, APlsQueuesItsFileEntriesByInsert) {
    // Only the FileN lines make entries; the title and the count queue nothing and raise no
    // message. B.MOD comes first because File1 names it, although A.MOD sorts before it.
    EXPECT_EQ(queueList("LIST.PLS", "[playlist]\nFile1=SUB/B.MOD\nTitle1=B\nFile2=A.MOD\nNumberOfEntries=2\n", true), "");
    EXPECT_EQ(items(0), (Strings{"B.MOD", "A.MOD"}));
}

TEST_F(JukeBoxPlaylist, EntriesThatNameNoFileToPlayAreSkippedAndCountedInOneMessage) {
    // Of six entries only A.MOD is queued. The other five are a missing file, a directory (SUB
    // exists because SetUp put B.MOD in it), a web address, a /proc file and a device. The message
    // counts all five but names just the first.
    EXPECT_EQ(queueList("LIST.M3U8", "A.MOD\nGONE.MOD\nSUB\nhttp://example.net/x.mod\n/proc/self/status\n/dev/null\n"),
              "JukeBox / 5 entries of LIST.M3U8 name no file to play and were skipped (the first: GONE.MOD).");
    EXPECT_EQ(items(0), (Strings{"A.MOD"}));
}

// Hostile lists: each gives one message, and whatever it does name is queued.
TEST_F(JukeBoxPlaylist, AHundredThousandLinesQueueTenThousandAndSaySo) {
    // Every line names the same existing file, so nothing is skipped and repeats count as entries
    // of their own: 100000 lines stop at the limit of 10000.
    EXPECT_EQ(queueList("BIG.M3U", big(100000, "A.MOD")), "JukeBox / 10000 entries queued; the rest was left out.");
    EXPECT_EQ(list(0).listCount(), 10000);
    EXPECT_EQ(list(1).listCount(), 10000);
}

TEST_F(JukeBoxPlaylist, BinaryGarbageAndALineOfTenThousandBytesAreSkipped) {
    std::string garbage;
    // 7919 is odd, so the products run through all 256 byte values in every 256 steps, 16 times
    // over in 4096 bytes. NUL and newline are among them, and the newlines cut the garbage into
    // several lines.
    for (int i = 0; i < 4096; ++i) garbage += static_cast<char>((i * 7919) % 256);
    const std::string shown = queueList("BAD.M3U", "A.MOD\n" + std::string(10000, 'x') + "\n" + garbage + "\nSUB/B.MOD\n");
    EXPECT_EQ(shown.substr(0, 10), "JukeBox / ");
    // The number of skipped entries is left open, since it depends on how the garbage falls into
    // lines. The first one skipped is certain: the line of x's right after A.MOD.
    EXPECT_NE(shown.find("name no file to play and were skipped (the first: xxxx"), std::string::npos) << shown;
    EXPECT_EQ(items(0), (Strings{"A.MOD", "B.MOD"}));
}

TEST_F(JukeBoxPlaylist, AListThatCannotBeReadSaysWhyAndQueuesNothing) {
    w.touch("MODS/LIST.M3U", "A.MOD\n");
    startIn("C:\\MODS", {});
    w.file1().setListIndex(1);
    // Removed only after the program has listed the directory, so the selected name is still on
    // the screen while the file behind it is gone.
    std::filesystem::remove(w.hostPath("MODS/LIST.M3U"));
    std::string shown;
    qvtest::DialogSteps steps(w, {[&] {
        shown = errorShown();
        w.press(tk::Key::Enter);
    }});
    EXPECT_TRUE(steps.runAfter([&] { w.alt('Q'); }));
    EXPECT_EQ(shown, "Playlist Not Read / LIST.M3U: No such file or directory");
    // The loaded test has to come first: list(0) would itself load the window.
    EXPECT_FALSE(w.loaded("JBox") && list(0).listCount() > 0);
}

TEST_F(JukeBoxPlaylist, EnterStillHandsTheListItselfToThePlayer) {
    w.touch("MODS/LIST.M3U", "A.MOD\n");
    startIn("C:\\MODS", {});
    w.file1().setListIndex(1);
    ASSERT_EQ(w.file1().fileName(), "LIST.M3U");
    w.press(tk::Key::Enter);
    w.runUntilIdle();
    // One command line with the list's own path, not one per entry. The space at the end stands
    // before the set's options, which are empty here.
    EXPECT_EQ(w.commandLines(), (Strings{"GUSMOD C:\\MODS\\LIST.M3U "}));
}

}  // namespace
}  // namespace jbtest
