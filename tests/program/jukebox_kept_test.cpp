// keep-queue: Exit writes the queue as JUKEBOX.M3U beside DULVO.CFG, and the next start brings it
// back into the hidden JukeBox window, as a queue handed over a run comes back; files that have
// gone meanwhile are dropped and counted. Without the setting nothing is written or read.
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "GLOBAL/state.h"
#include "JUKEBOX/queue_file.h"
#include "file_dialogs.h"
#include "forms/Err_1.h"
#include "jukebox_world.h"

namespace jbtest {
namespace {

using Strings = std::vector<std::string>;
namespace fs = std::filesystem;

class JukeBoxKept : public JukeBoxTest {
protected:
    // Derived from the configuration's path, so the tests follow wherever the world puts
    // DULVO.CFG.
    fs::path queueFile() { return w.configPath().parent_path() / "JUKEBOX.M3U"; }
    // Read in binary so that line ends are compared byte for byte. A missing file gives an empty
    // text too, so its absence has to be tested with fs::exists.
    std::string queueFileText() {
        std::ifstream in(queueFile(), std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    // Replaces any earlier content. The temporary stream closes at the end of the statement, so
    // the text is on disk before the program starts.
    void writeQueueFile(const std::string& text) { std::ofstream(queueFile(), std::ios::binary) << text; }
    void exitProgram() {
        qvtest::clickCommand(w, 9);
        w.runUntilIdle();
    }
    std::string host(const std::string& path) { return w.hostPath(path).string(); }
};

TEST_F(JukeBoxKept, ExitWritesTheQueueAsAnExtendedM3uOfHostPathsBesideDulvoCfg) {
    qv::State.Prefs.keepQueue = true;
    w.touch("OTHER/B.MOD");
    startIn("C:\\MODS", {"MODS/A.MOD"});
    queue();
    queueFrom("C:\\OTHER", 0);
    exitProgram();
    // The file is written on the way out, so it is read only once the program has really ended.
    ASSERT_EQ(w.endStatus(), 0);
    // Each entry takes two lines, its name and then its host path; -1 is the M3U way to say that
    // the length is unknown.
    EXPECT_EQ(queueFileText(), "#EXTM3U\n#EXTINF:-1,A.MOD\n" + host("MODS/A.MOD") + "\n#EXTINF:-1,B.MOD\n" +
                                   host("OTHER/B.MOD") + "\n");
    EXPECT_EQ(std::distance(fs::directory_iterator(queueFile().parent_path()), fs::directory_iterator()), 2)
        << "DULVO.CFG and JUKEBOX.M3U, no temporary file left";
}

TEST_F(JukeBoxKept, ExitWithAnEmptyQueueKeepsAnEmptyOne) {
    qv::State.Prefs.keepQueue = true;
    writeQueueFile("#EXTM3U\n/old/entry.mod\n");
    startIn("C:\\MODS", {"MODS/A.MOD"});
    exitProgram();
    // The bare header replaces the old entry. Leaving the file alone would bring that entry back
    // at a later start.
    EXPECT_EQ(queueFileText(), "#EXTM3U\n");
}

TEST_F(JukeBoxKept, WithoutTheSettingNothingIsWrittenOrRead) {
    startIn("C:\\MODS", {"MODS/A.MOD"});
    queue();
    exitProgram();
    EXPECT_FALSE(fs::exists(queueFile()));
    // Names a file that exists, so it would be restored if the program read the queue file at all.
    writeQueueFile("#EXTM3U\n" + host("MODS/A.MOD") + "\n");
    // Clears what the first run left in memory, so a loaded JukeBox could only come from the file.
    qv::State = {};
    w.start();
    EXPECT_FALSE(w.loaded("JBox"));
}

TEST_F(JukeBoxKept, TheNextStartRestoresTheQueueIntoTheHiddenJukeBox) {
    w.touch("MODS/A.MOD");
    w.touch("OTHER/B.MOD");
    // The second entry has no #EXTINF line, so its name has to come from the path. B before A
    // shows that the file's order is kept.
    writeQueueFile("#EXTM3U\n#EXTINF:-1,B.MOD\n" + host("OTHER/B.MOD") + "\n" + host("MODS/A.MOD") + "\n");
    qv::State.Prefs.keepQueue = true;
    startIn("C:\\MODS", {});
    ASSERT_TRUE(w.loaded("JBox"));
    EXPECT_FALSE(jboxDisplayed());
    EXPECT_EQ(items(0), (Strings{"B.MOD", "A.MOD"}));
    // The file holds host paths only; the DOS directories are worked out from them.
    EXPECT_EQ(items(1), (Strings{"C:\\OTHER", "C:\\MODS"}));
    EXPECT_EQ(list(0).listIndex(), 0);
    EXPECT_EQ(enabledStates(), nonEmptyState());
    w.alt('J');
    w.alt('P');
    w.runUntilIdle();
    EXPECT_EQ(w.commandLines(), (Strings{"GUSMOD C:\\OTHER\\B.MOD ", "GUSMOD C:\\MODS\\A.MOD "}));
}

TEST_F(JukeBoxKept, FilesThatHaveGoneAreDroppedAndCountedOnceTheWindowIsUp) {
    w.touch("MODS/A.MOD");
    // The missing files stand on both sides of the existing one, so reading has to go on after a
    // miss.
    writeQueueFile("#EXTM3U\n/no/such/x.mod\n" + host("MODS/A.MOD") + "\n/no/such/y.mod\n");
    qv::State.Prefs.keepQueue = true;
    std::string shown;
    qvtest::DialogSteps steps(w, {[&] {
        shown = w.caption(qv::Err_1::LblErrHead) + " / " + w.caption(qv::Err_1::LblErr_1);
        // Checked inside the step, while the message is open: the main window must already be
        // showing behind it.
        EXPECT_TRUE(w.form("Dulvo1").visible());
        w.press(tk::Key::Enter);
    }});
    w.cd("C:\\MODS");
    // The start itself raises the message, so it has to run under the steps, which close the
    // dialog.
    EXPECT_TRUE(steps.runAfter([&] { w.start(); }));
    EXPECT_EQ(shown, "JukeBox / 2 queued files have gone and were dropped (the first: /no/such/x.mod).");
    EXPECT_EQ(items(0), (Strings{"A.MOD"}));
}

// A queue file written by someone else, or broken: read as far as it names files, never fatal.
TEST_F(JukeBoxKept, ABrokenQueueFileGivesAMessageAndTheProgramStarts) {
    std::string garbage(3000, '\0');
    // As 31 is odd, the values run through all 256 bytes before repeating (0, 31, 62, ...), so
    // zero bytes and line breaks occur too.
    for (std::size_t i = 0; i < garbage.size(); ++i) garbage[i] = static_cast<char>(i * 31 % 256);
    writeQueueFile(garbage);
    qv::State.Prefs.keepQueue = true;
    std::string shown;
    qvtest::DialogSteps steps(w, {[&] {
        shown = w.caption(qv::Err_1::LblErr_1);
        w.press(tk::Key::Enter);
    }});
    EXPECT_TRUE(steps.runAfter([&] { w.start(); }));
    // Only the fixed part of the text is compared, since the count depends on how the bytes fall
    // into lines.
    EXPECT_NE(shown.find("queued files have gone and were dropped"), std::string::npos) << shown;
    EXPECT_TRUE(w.form("Dulvo1").visible());
    // The window may be unloaded or loaded and empty; the lists are read only in the second case.
    EXPECT_FALSE(w.loaded("JBox") && items(0).size() > 0);
}

TEST_F(JukeBoxKept, AppendingToTheQueueFileKeepsWhatWasThere) {
    w.touch("MODS/A.MOD");
    // The last line has no line break. Appending has to add one, or the old path and the new
    // #EXTINF would run together into one line.
    writeQueueFile("#EXTM3U\n/kept/first.mod");
    // An empty result means success. The kept path is not checked for existence, so it stays
    // although no such file was made.
    const std::string failure = qv::AppendToQueueFile(queueFile().string(), {{"A.MOD", "C:\\MODS", host("MODS/A.MOD")}});
    EXPECT_EQ(failure, "");
    EXPECT_EQ(queueFileText(), "#EXTM3U\n/kept/first.mod\n#EXTINF:-1,A.MOD\n" + host("MODS/A.MOD") + "\n");
}

}  // namespace
}  // namespace jbtest
