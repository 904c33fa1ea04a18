// The JukeBox queue across a player run, a JukeBox run and a DOS shell, and the hand-over's
// codes.
#include <vector>

#include "GLOBAL/hand_over.h"
#include "GLOBAL/state.h"
#include "jukebox_world.h"

namespace jbtest {
namespace {

using Strings = std::vector<std::string>;

// The code is passed by reference and overwritten with the answer: 0 when no saved copy is
// waiting, -1 when there is one.
int Query() {
    int code = -3;
    qv::JBoxListHandOver(code);
    return code;
}

// How a run is started from a main window whose queue holds A.MOD (C:\MODS), and what it runs.
struct RunCase {
    // Also serves as the test's name suffix, so it may hold only letters, digits and underscores
    // and must differ between cases.
    const char* name;
    // Only presses the keys; the test itself runs the program until idle afterwards.
    std::function<void(qvtest::ProgramWorld&)> start;
    Strings commands;
    // GoogleTest finds this by its name and prints the case's name in failures instead of the
    // struct's raw bytes.
    friend void PrintTo(const RunCase& c, std::ostream* os) { *os << c.name; }
};

class JukeBoxAcrossARun : public JukeBoxTest, public ::testing::WithParamInterface<RunCase> {};

TEST_P(JukeBoxAcrossARun, AQueueOfOneEntryComesBackIntoTheHiddenWindow) {
    startIn("C:\\MODS", {"MODS/A.MOD", "MODS/B.MOD"});
    // Queues A.MOD and moves the selection on to B.MOD, so the main window's Play and the
    // JukeBox's Play run different files.
    queue();
    GetParam().start(w);
    w.runUntilIdle();
    ASSERT_EQ(w.commandLines(), GetParam().commands);
    // An ASSERT, as the checks below read the window's form and lists and mean nothing unless it
    // is loaded.
    ASSERT_TRUE(w.loaded("JBox"));
    EXPECT_FALSE(w.form("JBox").visible());
    EXPECT_EQ(items(0), (Strings{"A.MOD"}));
    EXPECT_EQ(items(1), (Strings{"C:\\MODS"}));
    EXPECT_EQ(list(0).listIndex(), 0);
    EXPECT_EQ(enabledStates(), nonEmptyState());
    EXPECT_EQ(qv::State.SavedCount, 0);
    EXPECT_EQ(Query(), 0);  // the restore let the saved copy go
}

INSTANTIATE_TEST_SUITE_P(
    Runs, JukeBoxAcrossARun,
    ::testing::Values(
        RunCase{"Play", [](qvtest::ProgramWorld& w) { w.alt('P'); }, {"GUSMOD C:\\MODS\\B.MOD "}},
        RunCase{"JukeBoxPlay",
                [](qvtest::ProgramWorld& w) {
                    // With the JukeBox open, Alt+P plays its queue, so the command names A.MOD and
                    // not the selected B.MOD.
                    w.alt('J');
                    w.alt('P');
                },
                {"GUSMOD C:\\MODS\\A.MOD "}},
        RunCase{"DosShell", [](qvtest::ProgramWorld& w) { w.alt('O'); }, {"<shell>"}}),
    [](const auto& info) { return std::string(info.param.name); });

using JukeBoxHandOver = JukeBoxTest;

TEST_F(JukeBoxHandOver, ALongerQueueComesBackWholeAndInOrderAfterADosShell) {
    startIn("C:\\MODS", {"MODS/A.MOD", "MODS/B.MOD", "MORE/X.MOD"});
    // The queue B, X, A is sorted neither by name nor by directory, so a restore that sorted,
    // grouped or reversed it would be noticed.
    queueFrom("C:\\MODS", 1);
    queueFrom("C:\\MORE", 0);
    queueFrom("C:\\MODS", 0);
    w.alt('O');
    w.runUntilIdle();
    ASSERT_EQ(w.commandLines(), (Strings{"<shell>"}));
    EXPECT_EQ(items(0), (Strings{"B.MOD", "X.MOD", "A.MOD"}));
    EXPECT_EQ(items(1), (Strings{"C:\\MODS", "C:\\MORE", "C:\\MODS"}));
}

// Before a run the main window moves the queue out of the JukeBox lists instead of copying it;
// the restore appends it, host paths and all, after whatever the lists hold by then.
TEST_F(JukeBoxHandOver, MovingTakesTheWholeQueueOutOfTheListsAndTheRestoreAppendsIt) {
    startIn("C:\\MODS", {"MODS/A.MOD", "MODS/B.MOD", "MORE/X.MOD"});
    queueFrom("C:\\MODS", 1);
    queueFrom("C:\\MORE", 0);
    // Read before the move, which empties the lists along with their item data.
    const std::string hostB = list(0).itemData(0), hostX = list(0).itemData(1);
    // A variable rather than the constant itself, because the hand-over takes its code by
    // non-const reference.
    int move = qv::kMoveQueue;
    qv::JBoxListHandOver(move);
    EXPECT_TRUE(items(0).empty());
    EXPECT_TRUE(items(1).empty());
    EXPECT_EQ(list(0).listIndex(), -1);
    // SavedCount and the size of JBoxSaved have to agree; both are checked because they are stored
    // separately.
    ASSERT_EQ(qv::State.SavedCount, 2);
    ASSERT_EQ(qv::State.JBoxSaved.size(), 2u);
    EXPECT_EQ(qv::State.JBoxSaved[1].fileName, "X.MOD");
    EXPECT_EQ(qv::State.JBoxSaved[1].directory, "C:\\MORE");
    EXPECT_EQ(qv::State.JBoxSaved[1].hostPath, hostX);
    // This path does not belong to C:\MODS, so the checks below would notice if the restore
    // rebuilt the paths of entries already there.
    list(0).addItem("A.MOD", "/elsewhere/A.MOD");
    // Every name needs its directory at the same index in the second list.
    list(1).addItem("C:\\MODS");
    int restore = qv::kRestoreQueue;
    qv::JBoxListHandOver(restore);
    EXPECT_EQ(items(0), (Strings{"A.MOD", "B.MOD", "X.MOD"}));
    EXPECT_EQ(items(1), (Strings{"C:\\MODS", "C:\\MODS", "C:\\MORE"}));
    EXPECT_EQ(list(0).itemData(0), "/elsewhere/A.MOD");
    EXPECT_EQ(list(0).itemData(1), hostB);
    EXPECT_EQ(list(0).itemData(2), hostX);
    EXPECT_EQ(Query(), 0);
}

TEST_F(JukeBoxHandOver, ARunWithAnEmptyQueueHandsNothingOverAndLeavesTheWindowUnloaded) {
    startIn("C:\\MODS", {"MODS/A.MOD"});
    // Both runs happen in one session, so the shell also starts from whatever the player run left
    // behind.
    for (char command : {'P', 'O'}) {
        w.alt(command);
        w.runUntilIdle();
        EXPECT_EQ(qv::State.SavedCount, 0);
        // Finding out that there is nothing to hand over must not load the JukeBox window.
        EXPECT_FALSE(w.loaded("JBox")) << command;
    }
    EXPECT_EQ(w.commandLines(), (Strings{"GUSMOD C:\\MODS\\A.MOD ", "<shell>"}));
}

TEST_F(JukeBoxHandOver, SaveCopiesTheQueueAndReplacesAnEarlierCopy) {
    startIn("C:\\MODS", {"MODS/A.MOD", "MODS/B.MOD", "MORE/X.MOD"});
    queueFrom("C:\\MODS", 0);
    // A positive code saves the queue; here it equals the number of entries, 1 now and 2 in the
    // second call.
    int one = 1;
    qv::JBoxListHandOver(one);
    queueFrom("C:\\MORE", 0);
    int two = 2;
    qv::JBoxListHandOver(two);
    // Saving leaves the caller's code alone, unlike a query, which writes its answer there.
    EXPECT_EQ(two, 2);
    // Had the second save been added to the first, there would be three entries: A, A and X.
    ASSERT_EQ(qv::State.SavedCount, 2);
    ASSERT_EQ(qv::State.JBoxSaved.size(), 2u);
    EXPECT_EQ(qv::State.JBoxSaved[0].fileName, "A.MOD");
    EXPECT_EQ(qv::State.JBoxSaved[0].directory, "C:\\MODS");
    EXPECT_EQ(qv::State.JBoxSaved[1].fileName, "X.MOD");
    EXPECT_EQ(qv::State.JBoxSaved[1].directory, "C:\\MORE");
    EXPECT_EQ(items(0).size(), 2u);  // saving leaves the queue in its window
    EXPECT_EQ(Query(), -1);
    // As an input -1 discards the saved copy, while as the answer to a query the same number says
    // that one is waiting.
    int discard = -1;
    qv::JBoxListHandOver(discard);
    EXPECT_EQ(qv::State.SavedCount, 0);
    EXPECT_TRUE(qv::State.JBoxSaved.empty());
    EXPECT_EQ(Query(), 0);
}

TEST_F(JukeBoxHandOver, QueryAndDiscardLeaveTheWindowUnloadedAndRestoreAppendsInOrder) {
    startIn("C:\\MODS", {"MODS/A.MOD"});
    // Discarding with nothing saved changes nothing: the query still answers 0.
    int discard = -1;
    qv::JBoxListHandOver(discard);
    EXPECT_EQ(Query(), 0);
    // The saved copy is filled in directly, without host paths, so no JukeBox window has been
    // needed so far. The count has to be set along with it.
    qv::State.JBoxSaved = {{"ROOT.MOD", "C:\\"}, {"A.MOD", "C:\\MODS"}};
    qv::State.SavedCount = 2;
    EXPECT_EQ(Query(), -1);
    // The query answers from the saved state alone. Only the restore below loads the window.
    EXPECT_FALSE(w.loaded("JBox"));
    int restore = -2;
    qv::JBoxListHandOver(restore);
    EXPECT_EQ(items(0), (Strings{"ROOT.MOD", "A.MOD"}));
    EXPECT_EQ(items(1), (Strings{"C:\\", "C:\\MODS"}));
    EXPECT_EQ(qv::State.SavedCount, 0);
    EXPECT_EQ(Query(), 0);
}

}  // namespace
}  // namespace jbtest
