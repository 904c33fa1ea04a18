// The JukeBox window: queueing from the main window, Remove, Clearlst, Exit and the default
// button, driven through the keyboard as a user would.
#include <vector>

#include "GLOBAL/state.h"
#include "forms/Dulvo1.h"
#include "forms/JBox.h"
#include "jukebox_world.h"
#include "toolkit/command_button.h"

namespace jbtest {
namespace {

using Strings = std::vector<std::string>;
using JukeBoxQueue = JukeBoxTest;

TEST_F(JukeBoxQueue, QueueOnTheLastFileTwiceAppendsItTwiceAndKeepsTheSelection) {
    startIn("C:\\MODS", {"MODS/A.MOD", "MODS/B.MOD", "MODS/C.MOD"});
    w.file1().setListIndex(2);
    // There is no file after C.MOD for the selection to move to, so the second press takes the
    // same file again, and the repeat stays as a separate entry.
    queue(2);
    EXPECT_EQ(items(0), (Strings{"C.MOD", "C.MOD"}));
    EXPECT_EQ(items(1), (Strings{"C:\\MODS", "C:\\MODS"}));
    EXPECT_EQ(w.file1().listIndex(), 2);
    EXPECT_FALSE(w.form("JBox").visible());
}

TEST_F(JukeBoxQueue, QueueMovesTheFileSelectionOnAndRecordsEachFilesDirectory) {
    startIn("C:\\MODS", {"MODS/A.MOD", "MODS/B.MOD", "MORE/X.MOD", "MORE/Y.MOD"});
    // The first press takes A.MOD and moves the selection from 0 to 1; the second takes B.MOD and
    // has nowhere further to go.
    queue(2);
    EXPECT_EQ(w.file1().listIndex(), 1);  // stays on the last file
    queueFrom("C:\\MORE", 0);
    // X.MOD at 0 was queued and the selection moved on to Y.MOD, which is not in the queue.
    EXPECT_EQ(w.file1().listIndex(), 1);
    EXPECT_EQ(items(0), (Strings{"A.MOD", "B.MOD", "X.MOD"}));
    EXPECT_EQ(items(1), (Strings{"C:\\MODS", "C:\\MODS", "C:\\MORE"}));
}

TEST_F(JukeBoxQueue, IntoAnEmptyQueueLoadsTheWindowHiddenAndSwitchesItToTheNonEmptyState) {
    startIn("C:\\MODS", {"MODS/A.MOD", "MODS/B.MOD"});
    // This has to stand before any use of list(), loopBox() or items(), which would load the
    // window themselves and make the question pointless.
    EXPECT_FALSE(w.loaded("JBox"));
    queue();
    // Asserted before the lists are read, for the same reason: a window loaded by the reading
    // would hide a Queue that had not loaded it.
    ASSERT_TRUE(w.loaded("JBox"));
    EXPECT_FALSE(w.form("JBox").visible());
    EXPECT_EQ(list(0).listIndex(), 0);
    EXPECT_EQ(enabledStates(), nonEmptyState());
    EXPECT_EQ(loopBox().value(), 0);
}

TEST_F(JukeBoxQueue, IntoANonEmptyQueueLeavesTheSelectionAlone) {
    startIn("C:\\MODS", {"MODS/A.MOD", "MODS/B.MOD", "MODS/C.MOD"});
    queue(2);
    // Down moves the selection in the queue from 0 to 1. The closing Esc only hides the window, as
    // the queue has entries, so the selection is still there for the next Queue.
    inJukeBox([&] { w.press(tk::Key::Down); }, [] {});
    ASSERT_EQ(list(0).listIndex(), 1);
    // The two presses before left the main window's selection on C.MOD at 2, which is what goes in
    // now.
    queue();
    EXPECT_EQ(list(0).listIndex(), 1);
    EXPECT_EQ(items(0), (Strings{"A.MOD", "B.MOD", "C.MOD"}));
    EXPECT_EQ(enabledStates(), nonEmptyState());
}

// Remove: the queue A (C:\MODS), X (C:\MORE), B (C:\MODS); the selected entry goes from both
// lists at the same position.
struct RemoveCase {
    const char* name;
    // Zero-based, and also the number of Down presses that reach it.
    int selected;
    Strings names, dirs;
    int selectedAfter;
    friend void PrintTo(const RemoveCase& c, std::ostream* os) { *os << c.name; }
};

// One run per RemoveCase; the expected directories are given apart from the names, so that an
// entry removed from one list at the wrong position shows up.
class JukeBoxRemove : public JukeBoxTest, public ::testing::WithParamInterface<RemoveCase> {};

TEST_P(JukeBoxRemove, TakesTheEntryFromBothListsAndSelectsTheNextOrTheNewLast) {
    const RemoveCase& c = GetParam();
    startIn("C:\\MODS", {"MODS/A.MOD", "MODS/B.MOD", "MORE/X.MOD"});
    // Three separate visits give the order A, X, B, with the odd directory in the middle; from the
    // directories left one can then tell whether the right position went.
    queueFrom("C:\\MODS", 0);
    queueFrom("C:\\MORE", 0);
    queueFrom("C:\\MODS", 1);
    inJukeBox(
        [&] {
            // The first Queue selected entry 0 and the later ones left it there, so n presses of
            // Down select entry n.
            for (int i = 0; i < c.selected; ++i) w.press(tk::Key::Down);
            w.alt('R');
        },
        [&] {
            EXPECT_EQ(items(0), c.names);
            EXPECT_EQ(items(1), c.dirs);
            EXPECT_EQ(list(0).listIndex(), c.selectedAfter);
            EXPECT_EQ(enabledStates(), nonEmptyState());
        });
}

// Removing 1 of A, X, B moves B up into position 1, which stays selected. Removing 2 leaves no
// position 2, so the selection falls back to 1, the new last entry.
INSTANTIATE_TEST_SUITE_P(
    Entries, JukeBoxRemove,
    ::testing::Values(RemoveCase{"First", 0, {"X.MOD", "B.MOD"}, {"C:\\MORE", "C:\\MODS"}, 0},
                      RemoveCase{"Middle", 1, {"A.MOD", "B.MOD"}, {"C:\\MODS", "C:\\MODS"}, 1},
                      RemoveCase{"Last", 2, {"A.MOD", "X.MOD"}, {"C:\\MODS", "C:\\MORE"}, 1}),
    [](const auto& info) { return std::string(info.param.name); });

using JukeBoxEmptying = JukeBoxTest;

TEST_F(JukeBoxEmptying, RemoveOfTheOnlyEntryEmptiesTheQueueAndUnchecksLoop) {
    startIn("C:\\MODS", {"MODS/A.MOD"});
    queue();
    inJukeBox(
        [&] {
            // Loop is checked first, so that the 0 expected below shows that emptying the queue
            // unchecked it and not that it was never on.
            w.alt('L');
            w.alt('R');
        },
        [&] {
            EXPECT_TRUE(jboxDisplayed());
            EXPECT_TRUE(items(0).empty());
            EXPECT_TRUE(items(1).empty());
            // -1 means that no entry is selected.
            EXPECT_EQ(list(0).listIndex(), -1);
            EXPECT_EQ(loopBox().value(), 0);
            EXPECT_EQ(enabledStates(), emptyState());
        });
}

TEST_F(JukeBoxEmptying, ClearlstEmptiesBothListsAndTheWindowStaysDisplayed) {
    startIn("C:\\MODS", {"MODS/A.MOD", "MODS/B.MOD", "MODS/C.MOD"});
    queue(3);
    inJukeBox(
        [&] {
            w.alt('L');
            w.alt('C');
        },
        [&] {
            EXPECT_TRUE(jboxDisplayed());
            // Play, Remove and Clearlst are disabled once the queue is empty, so the focus must be
            // on button 3, Exit, the one that still works.
            EXPECT_TRUE(w.focusIs(qv::JBox::cmdJBox, 3));
            EXPECT_TRUE(items(0).empty());
            EXPECT_TRUE(items(1).empty());
            EXPECT_EQ(loopBox().value(), 0);
            EXPECT_EQ(enabledStates(), emptyState());
        });
    EXPECT_FALSE(w.loaded("JBox"));  // Exit on the emptied queue
}

using JukeBoxExit = JukeBoxTest;

TEST_F(JukeBoxExit, WithEntriesHidesTheWindowAndTheNextOpeningShowsItAsItWas) {
    startIn("C:\\MODS", {"MODS/A.MOD", "MODS/B.MOD"});
    queue(2);
    inJukeBox(
        [&] {
            w.press(tk::Key::Down);
            w.alt('L');  // the focus goes to the Loop box
        },
        [] {});
    ASSERT_TRUE(w.loaded("JBox"));
    EXPECT_FALSE(w.form("JBox").visible());
    EXPECT_TRUE(w.focusIs(qv::Dulvo1::File1));
    // The Loop box had the focus when the window closed. Hiding gives it back to the list, and so
    // the next opening starts there.
    EXPECT_EQ(w.form("JBox").focused(), &list(0));

    // The keys may be left out, as inJukeBox tests them before the call; the check is called
    // without a test, which is why other places pass an empty lambda for it.
    inJukeBox({}, [&] {
        EXPECT_TRUE(jboxDisplayed());
        EXPECT_TRUE(w.focusIs(qv::JBox::lstJBox, 0));
        EXPECT_EQ(items(0), (Strings{"A.MOD", "B.MOD"}));
        EXPECT_EQ(list(0).listIndex(), 1);
        EXPECT_EQ(loopBox().value(), 1);
        EXPECT_TRUE(qv::JBox::cmdJBox(0).isDefault());
    });
}

TEST_F(JukeBoxExit, WithAnEmptyQueueUnloadsTheWindowSoTheNextOpeningIsTheDesignState) {
    startIn("C:\\MODS", {"MODS/A.MOD"});
    queue();
    // Remove takes the only entry, and the Esc that follows therefore unloads the window instead
    // of hiding it.
    inJukeBox([&] { w.alt('R'); }, [] {});
    EXPECT_FALSE(w.loaded("JBox"));

    inJukeBox({}, [&] {
        EXPECT_TRUE(jboxDisplayed());
        EXPECT_TRUE(w.focusIs(qv::JBox::cmdJBox, 3));
        EXPECT_EQ(enabledStates(), emptyState());
        EXPECT_EQ(w.form("JBox").defaultButton(), nullptr);  // Play's flag went with the window
    });
    // Opening and leaving the window without a queue unloads it too, even when nothing was removed
    // in that visit.
    EXPECT_FALSE(w.loaded("JBox"));
}

TEST_F(JukeBoxExit, WithAnEmptyQueueDropsASavedQueue) {
    startIn("C:\\MODS", {"MODS/A.MOD"});
    // The saved entry and its count are planted together, straight into the state, without a run
    // of the player that would save them.
    qv::State.JBoxSaved = {{"OLD.MOD", "C:\\"}};
    qv::State.SavedCount = 1;
    inJukeBox({}, [] {});
    EXPECT_EQ(qv::State.SavedCount, 0);
    EXPECT_TRUE(qv::State.JBoxSaved.empty());
    // An entry in the queue would have left the window loaded but hidden, so the planted one was
    // not brought back by the opening.
    EXPECT_FALSE(w.loaded("JBox"));
}

using JukeBoxOpening = JukeBoxTest;

TEST_F(JukeBoxOpening, EnterInTheListPlaysOnceTheListHadTheFocusWithPlayEnabled) {
    startIn("C:\\MODS", {"MODS/A.MOD", "MODS/B.MOD"});
    queue(2);
    w.alt('J');
    // Enter reaches the list, not a button; Play runs because it is the window's default button by
    // then. Loop is off, so each entry is played once.
    w.press(tk::Key::Enter);
    w.runUntilIdle();
    EXPECT_EQ(w.commandLines(), (Strings{"GUSMOD C:\\MODS\\A.MOD ", "GUSMOD C:\\MODS\\B.MOD "}));
    EXPECT_FALSE(w.exhaustedInModal());
}

TEST_F(JukeBoxOpening, WithoutAQueueOnlyExitCanBeUsed) {
    startIn("C:\\MODS", {"MODS/A.MOD"});
    inJukeBox(
        [&] {
            // All three keys belong to disabled buttons. Had Play been taken, a command line would
            // show up below.
            w.alt('P');
            w.alt('R');
            w.alt('C');
        },
        [&] {
            EXPECT_TRUE(jboxDisplayed());
            EXPECT_TRUE(w.focusIs(qv::JBox::cmdJBox, 3));
        });
    EXPECT_TRUE(w.commandLines().empty());
    EXPECT_FALSE(w.loaded("JBox"));
}

TEST_F(JukeBoxOpening, TheButtonIsDisabledWithoutMatchingFilesEvenWithAQueue) {
    startIn("C:\\MODS", {"MODS/A.MOD", "EMPTY/NOTES.TXT"});
    queue();
    // EMPTY holds just a text file, which the set's pattern does not take, so the file list is
    // empty while the queue still has A.MOD.
    w.dir2().setPath("C:\\EMPTY");
    EXPECT_FALSE(w.command1(5).enabled());
    w.alt('J');
    // inJukeBox cannot be used here, as its step needs a modal window to run in and none opens.
    w.runUntilIdle();
    EXPECT_FALSE(w.form("JBox").visible());
    EXPECT_FALSE(w.exhaustedInModal());
    EXPECT_EQ(items(0), (Strings{"A.MOD"}));
}

}  // namespace
}  // namespace jbtest
