// Queueing beyond the Queue button: Insert in the file list and in the directory list, the
// JukeBox window's keys that order the queue, each entry played by the set whose mask lists it,
// queued files that have gone passed over, and the program's own Rename, Move and Delete kept in
// the queue.
#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "GLOBAL/state.h"
#include "SETTINGS/apply_prefs.h"
#include "file_dialogs.h"
#include "forms/Dulvo1.h"
#include "forms/Err_1.h"
#include "forms/Kill1.h"
#include "forms/Move1.h"
#include "jukebox_world.h"
#include "toolkit/combo_box.h"

namespace jbtest {
namespace {

using Strings = std::vector<std::string>;
namespace fs = std::filesystem;

// Fixture for feeding the queue: the helpers press keys or drive dialogs, and the tests then read
// the JukeBox window's two parallel lists, names in list 0 (with the host path as item data) and
// DOS directories in list 1.
class JukeBoxFeed : public JukeBoxTest {
protected:
    // Insert goes to whichever list has the focus, so a test picks the file or the directory list
    // beforehand. Running until idle lets the lists be checked right after.
    void insert() {
        w.press(tk::Key::Insert);
        w.runUntilIdle();
    }
    // Only pushes the event and does not run the program, so the keys wait until the open window
    // takes them. `ch` is needed for letters alone: Ctrl+R arrives as Key::Char with 18, R being
    // the 18th letter.
    void ctrl(tk::Key key, std::uint8_t ch = 0) {
        tk::InputEvent e;
        e.key = {key, ch, false, true, false};
        w.backend().push(e);
    }
    // The subdirectory of the open directory at `index` highlighted, the directory list focused.
    void highlightSubdir(int index) {
        w.app().setFocus(w.dir2());
        w.dir2().setListIndex(index);
    }
    // Heading and text are joined so that one comparison covers both.
    std::string errorShown() { return w.caption(qv::Err_1::LblErrHead) + " / " + w.caption(qv::Err_1::LblErr_1); }
    // Runs `open`, notes the error dialog it raises and closes it.
    std::string messageAfter(const std::function<void()>& open) {
        std::string shown;
        // The step runs while the dialog is open, so the captions are copied before Enter closes
        // it.
        qvtest::DialogSteps steps(w, {[&] {
            shown = errorShown();
            w.press(tk::Key::Enter);
        }});
        // EXPECT rather than ASSERT, because an ASSERT cannot be used in a function that returns a
        // value. Without a dialog the result is an empty string.
        EXPECT_TRUE(steps.runAfter(open)) << "no message";
        return shown;
    }
    // The index counts the sets as the combo box lists them, in name order, not as the
    // configuration wrote them.
    void chooseSet(int index) { qv::Dulvo1::cmb1().setListIndex(index); }
    // Alt+J has to come first: in the main window Alt+P plays the selected file instead of the
    // queue.
    void playQueue() {
        w.alt('J');
        w.alt('P');
        w.runUntilIdle();
    }
};

TEST_F(JukeBoxFeed, InsertInTheFileListQueuesTheSelectedFileAndSelectsTheNextOne) {
    startIn("C:\\MODS", {"MODS/A.MOD", "MODS/B.MOD", "MODS/C.MOD"});
    insert();
    insert();
    EXPECT_EQ(items(0), (Strings{"A.MOD", "B.MOD"}));
    EXPECT_EQ(items(1), (Strings{"C:\\MODS", "C:\\MODS"}));
    // Two Inserts moved the selection from 0 to 2, which is C.MOD, while the queue's own selection
    // stays on its first entry.
    EXPECT_EQ(w.file1().listIndex(), 2);
    EXPECT_EQ(list(0).listIndex(), 0);
    EXPECT_EQ(enabledStates(), nonEmptyState());
    EXPECT_FALSE(jboxDisplayed());
    insert();
    insert();  // on the last file: queued again, the selection stays
    EXPECT_EQ(items(0), (Strings{"A.MOD", "B.MOD", "C.MOD", "C.MOD"}));
    EXPECT_EQ(w.file1().listIndex(), 2);
}

// Files before subdirectories, each directory's files in the file list's order, the mask
// applied, hidden directories gone through as the list shows them, a link to a directory not
// followed.
TEST_F(JukeBoxFeed, InsertInTheDirectoryListQueuesTheHighlightedTreeDepthFirstInListOrder) {
    // The lower-case b.mod beside A.MOD shows that case does not decide the order. NOTES.TXT falls
    // outside the mask, and following LINK would queue D.MOD twice.
    w.touch("MUSIC/ALB1/b.mod");
    w.touch("MUSIC/ALB1/A.MOD");
    w.touch("MUSIC/ALB1/NOTES.TXT");
    w.touch("MUSIC/ALB1/CD2/C.MOD");
    w.touch("MUSIC/ALB2/D.MOD");
    w.touch("MUSIC/TOP.MOD");
    fs::create_directory_symlink(w.hostPath("MUSIC/ALB2"), w.hostPath("MUSIC/LINK"));
    startIn("C:\\", {"ROOT.MOD"});
    // Stops here if MUSIC is not at index 0, since the test would otherwise queue another tree.
    ASSERT_EQ(w.dir2().item(0), "C:\\MUSIC");
    highlightSubdir(0);
    insert();
    EXPECT_EQ(items(0), (Strings{"TOP.MOD", "A.MOD", "b.mod", "C.MOD", "D.MOD"}));
    EXPECT_EQ(items(1), (Strings{"C:\\MUSIC", "C:\\MUSIC\\ALB1", "C:\\MUSIC\\ALB1", "C:\\MUSIC\\ALB1\\CD2",
                                 "C:\\MUSIC\\ALB2"}));
    // The host path keeps the spelling on disk, which a case-sensitive file system needs to find
    // the file.
    EXPECT_EQ(list(0).itemData(2), w.hostPath("MUSIC/ALB1/b.mod").string());
    // The walk through the subdirectories must not show in the main window: highlight, open
    // directory and focus stay as they were.
    EXPECT_EQ(w.dir2().listIndex(), 0);
    EXPECT_EQ(w.dir2().path(), "C:\\");
    EXPECT_TRUE(w.focusIs(qv::Dulvo1::Dir2));
    playQueue();
    EXPECT_EQ(w.commandLines().at(2), "GUSMOD C:\\MUSIC\\ALB1\\b.mod ");
}

// With natural-order on, the tree is queued in the order its lists then show: by the numbers'
// values, files and subdirectories alike.
TEST_F(JukeBoxFeed, InsertInNaturalOrderQueuesTheTreeAsItsListsShowIt) {
    for (const char* f : {"MUSIC/TRACK10.MOD", "MUSIC/TRACK2.MOD", "MUSIC/CD10/X.MOD", "MUSIC/CD2/Y.MOD"}) w.touch(f);
    startIn("C:\\", {"ROOT.MOD"});
    // The setting changes after the start, so ApplyPrefs has to bring it into effect before the
    // tree is queued.
    qv::State.Prefs.naturalOrder = true;
    qv::ApplyPrefs();
    ASSERT_EQ(w.dir2().item(0), "C:\\MUSIC");
    highlightSubdir(0);
    insert();
    // Plain character order would put TRACK10 before TRACK2 and CD10 before CD2. Y.MOD comes
    // before X.MOD because it lies in CD2.
    EXPECT_EQ(items(0), (Strings{"TRACK2.MOD", "TRACK10.MOD", "Y.MOD", "X.MOD"}));
    EXPECT_EQ(items(1), (Strings{"C:\\MUSIC", "C:\\MUSIC", "C:\\MUSIC\\CD2", "C:\\MUSIC\\CD10"}));
}

TEST_F(JukeBoxFeed, InsertOnATreeOfMoreThanTenThousandFilesQueuesTenThousandAndSaysSo) {
    // 11 directories of 1000 files make 11000, so the limit falls between directories and 1000
    // files are left out.
    for (int d = 0; d < 11; ++d)
        for (int f = 0; f < 1000; ++f) w.touch("BIG/D" + std::to_string(d) + "/F" + std::to_string(f) + ".MOD");
    startIn("C:\\", {});
    highlightSubdir(0);
    EXPECT_EQ(messageAfter([&] { w.press(tk::Key::Insert); }),
              "JukeBox / 10000 files queued; the rest of C:\\BIG was left out.");
    EXPECT_EQ(list(0).listCount(), 10000);
    // Both lists stop at the same count; otherwise names and directories would no longer pair up
    // by index.
    EXPECT_EQ(list(1).listCount(), 10000);
}

TEST_F(JukeBoxFeed, CtrlUpAndCtrlDownMoveTheSelectedEntryWithItsDirectory) {
    w.touch("OTHER/B.MOD");
    startIn("C:\\MODS", {"MODS/A.MOD", "MODS/C.MOD"});
    queue();
    // B.MOD comes from another directory than its neighbours, so a move that shifted only the name
    // would show in list 1.
    queueFrom("C:\\OTHER", 0);
    queueFrom("C:\\MODS", 1);
    inJukeBox(
        [&] {
            w.press(tk::Key::Down);   // B selected
            ctrl(tk::Key::Up);        // B A C
            ctrl(tk::Key::Up);        // at the top: stays
            ctrl(tk::Key::Down);      // A B C
            ctrl(tk::Key::Down);      // A C B
        },
        [&] {
            EXPECT_EQ(items(0), (Strings{"A.MOD", "C.MOD", "B.MOD"}));
            EXPECT_EQ(items(1), (Strings{"C:\\MODS", "C:\\MODS", "C:\\OTHER"}));
            // The selection travels with the moved entry; that is why repeated keys keep moving
            // B.MOD.
            EXPECT_EQ(list(0).listIndex(), 2);
        });
}

TEST_F(JukeBoxFeed, CtrlRShufflesTheQueueOnceKeepingEachNameWithItsDirectory) {
    // Each name occurs in one directory only, so the name alone tells which directory must stand
    // beside it after the shuffle.
    std::map<std::string, std::string> dirOf;
    for (int i = 0; i < 30; ++i) {
        const std::string dir = "D" + std::to_string(i);
        w.touch(dir + "/F" + std::to_string(i) + ".MOD");
        dirOf["F" + std::to_string(i) + ".MOD"] = "C:\\" + dir;
    }
    startIn("C:\\", {});
    for (int i = 0; i < 30; ++i) queueFrom("C:\\D" + std::to_string(i), 0);
    const Strings before = items(0);
    inJukeBox([&] { ctrl(tk::Key::Char, 18); },
              [&] {
                  const Strings names = items(0), dirs = items(1);
                  // With 30 entries a shuffle that happens to give the old order again has a
                  // chance of 1 in 30!, so this does not fail by luck.
                  EXPECT_NE(names, before);
                  // No entry is lost or doubled.
                  EXPECT_TRUE(std::is_permutation(names.begin(), names.end(), before.begin(), before.end()));
                  for (std::size_t i = 0; i < names.size(); ++i) EXPECT_EQ(dirs.at(i), dirOf[names[i]]) << i;
                  EXPECT_EQ(list(0).listIndex(), 0);
              });
}

TEST_F(JukeBoxFeed, EachEntryIsPlayedByTheFirstSetInNameOrderWhoseMaskListsIt) {
    // In name order the sets are Mods, Mp3, Mp3 too and Xm, which gives the indexes 0 to 3 used
    // with chooseSet below.
    w.writeConfig({qvtest::ProgramWorld::playerSet("Xm", "", "*.XM"),
                   qvtest::ProgramWorld::playerSet("Mp3", "MPG123", "*.MP3", "-q"),
                   qvtest::ProgramWorld::playerSet("Mods", "XMP", "*.MOD", "-N", "", 1),
                   qvtest::ProgramWorld::playerSet("Mp3 too", "MPV", "*.MP3")});
    startIn("C:\\MUS", {"MUS/A.MOD", "MUS/S.MP3", "MUS/Z.XM"});
    queue();       // A.MOD with Mods
    // The set's mask filters the file list, so S.MP3 is now the file that the Queue button takes.
    chooseSet(1);  // Mp3
    queue();
    chooseSet(3);  // Xm, which names no program
    queue();
    // The current set matters for Z.XM: the set listing it has no program, so the current one,
    // Mods, plays it with XMP.
    chooseSet(0);  // Mods current again
    playQueue();
    // S.MP3 matches both Mp3 and Mp3 too; the first in name order wins, so MPG123 runs and MPV
    // does not.
    EXPECT_EQ(w.commandLines(),
              (Strings{"XMP C:\\MUS\\A.MOD -N", "MPG123 C:\\MUS\\S.MP3 -q", "XMP C:\\MUS\\Z.XM -N"}));
}

TEST_F(JukeBoxFeed, QueuedFilesThatHaveGoneArePassedOverAndCountedOnce) {
    startIn("C:\\MODS", {"MODS/A.MOD", "MODS/B.MOD", "MODS/C.MOD", "MODS/D.MOD"});
    queue(4);
    fs::remove(w.hostPath("MODS/B.MOD"));
    fs::remove(w.hostPath("MODS/C.MOD"));
    EXPECT_EQ(messageAfter([&] {
                  w.alt('J');
                  w.alt('P');
              }),
              "Play Attempt Error / 2 queued files not found were skipped, the first B.MOD");
    EXPECT_EQ(w.commandLines(), (Strings{"GUSMOD C:\\MODS\\A.MOD ", "GUSMOD C:\\MODS\\D.MOD "}));
    // Passing over a missing file does not take its entry out of the queue.
    EXPECT_EQ(items(0), (Strings{"A.MOD", "B.MOD", "C.MOD", "D.MOD"}));
}

// Looping over a queue in which nothing can be played would never end by itself, so a round
// without a playable file has to stop it. The two files are counted once, not once per round.
TEST_F(JukeBoxFeed, WithLoopCheckedAQueueOfFilesThatHaveAllGoneEnds) {
    startIn("C:\\MODS", {"MODS/A.MOD", "MODS/B.MOD"});
    queue(2);
    fs::remove(w.hostPath("MODS/A.MOD"));
    fs::remove(w.hostPath("MODS/B.MOD"));
    EXPECT_EQ(messageAfter([&] {
                  w.alt('J');
                  w.alt('L');
                  w.alt('P');
              }),
              "Play Attempt Error / 2 queued files not found were skipped, the first A.MOD");
    EXPECT_TRUE(w.commandLines().empty());
}

TEST_F(JukeBoxFeed, RenameMoveAndDeleteInsideTheProgramKeepTheQueueRight) {
    // The target directory has to exist before the Move dialog can be pointed at it.
    w.mkdir("MODS/SUB");
    startIn("C:\\MODS", {"MODS/A.MOD", "MODS/B.MOD", "MODS/C.MOD"});
    queue();
    // Goes back to A.MOD so that it is queued twice; rename and move must then reach every entry
    // of a file, not just the first.
    w.file1().setListIndex(0);
    queue(3);  // A A B C
    w.file1().setListIndex(0);
    // The steps are set up before the command that opens the dialog, because runAfter triggers the
    // command and they answer the dialog it brings up.
    qvtest::DialogSteps rename(w, {[&] {
        w.type("N.MOD");
        w.press(tk::Key::Enter);
    }});
    ASSERT_TRUE(rename.runAfter([&] { qvtest::clickCommand(w, 4); }));
    EXPECT_EQ(items(0), (Strings{"N.MOD", "N.MOD", "B.MOD", "C.MOD"}));
    // The renamed file now sorts last (B, C, N), so the selection is on B.MOD, the file the next
    // command deletes.
    ASSERT_EQ(w.file1().fileName(), "B.MOD");
    qvtest::DialogSteps del(w, {[&] { w.clickControl(qv::Kill1::Command1, 0, 1, 2); }});
    ASSERT_TRUE(del.runAfter([&] { qvtest::clickCommand(w, 3); }));
    EXPECT_EQ(items(0), (Strings{"N.MOD", "N.MOD", "C.MOD"}));
    // After the deletion the list holds C.MOD and N.MOD, which puts N.MOD at index 1.
    w.file1().setListIndex(1);
    ASSERT_EQ(w.file1().fileName(), "N.MOD");
    qvtest::DialogSteps move(w, {[&] {
        qv::Move1::dirMove().setPath("C:\\MODS\\SUB");
        w.clickControl(qv::Move1::cmdMove, 0, 1, 2);
    }});
    ASSERT_TRUE(move.runAfter([&] { qvtest::clickCommand(w, 2); }));
    EXPECT_EQ(items(1), (Strings{"C:\\MODS\\SUB", "C:\\MODS\\SUB", "C:\\MODS"}));
    // Playing shows that the entries still lead to the real file; a stale host path would have
    // N.MOD passed over as gone.
    playQueue();
    EXPECT_EQ(w.commandLines(), (Strings{"GUSMOD C:\\MODS\\SUB\\N.MOD ", "GUSMOD C:\\MODS\\SUB\\N.MOD ",
                                         "GUSMOD C:\\MODS\\C.MOD "}));
}

TEST_F(JukeBoxFeed, DeletingTheOnlyQueuedFileEmptiesTheQueue) {
    startIn("C:\\MODS", {"MODS/A.MOD", "MODS/B.MOD"});
    queue();
    w.file1().setListIndex(0);
    qvtest::DialogSteps del(w, {[&] { w.clickControl(qv::Kill1::Command1, 0, 1, 2); }});
    ASSERT_TRUE(del.runAfter([&] { qvtest::clickCommand(w, 3); }));
    EXPECT_TRUE(items(0).empty());
    EXPECT_TRUE(items(1).empty());
    // The controls must return to the state of an empty queue, just as if nothing had been queued.
    EXPECT_EQ(enabledStates(), emptyState());
}

}  // namespace
}  // namespace jbtest
