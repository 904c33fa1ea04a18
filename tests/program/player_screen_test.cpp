// What a player left on the terminal: held until a key after a single Play when the listener's
// setting asks, never in the JukeBox, and shown again by Ctrl+O from the main and JukeBox windows.
#include <chrono>
#include <ostream>

#include "GLOBAL/run_player.h"
#include "GLOBAL/state.h"
#include "forms/Dulvo1.h"
#include "jukebox_world.h"
#include "support/case_name.h"

namespace {

using namespace std::chrono_literals;
using qv::HoldAfterPlay;
using Hold = tk::HeadlessBackend::Hold;

// Runs the program on the headless backend with a hook that decides how a player run ends, then
// checks whether the console was held afterwards. Two queues matter: window input goes through the
// backend's events, while the key that ends a hold comes from consoleKeys. A test sets the
// preference and the hook first, queues its keys next and then calls runUntilIdle, which does the
// work. The results are read from holds, from what is left in consoleKeys, and from the forms
// still showing.
constexpr const char* kHoldLine = "Press a key to return to Quorvane";

// Ctrl+O arrives as the control code 15, since O is the 15th letter. The event is only queued
// here, so nothing happens until the program next runs.
void PressCtrlO(qvtest::ProgramWorld& w) {
    tk::InputEvent e;
    e.key = {tk::Key::Char, 15, false, true, false};
    w.backend().push(e);
}

// This key goes into the console's own queue, apart from window input. One left over afterwards
// shows that no hold took it.
void PressKeyOutsideTheWindows(qvtest::ProgramWorld& w) { w.backend().consoleKeys.push_back({tk::Key::Char, 'x'}); }

struct HoldCase {
    const char* what;
    HoldAfterPlay setting;
    msdos::RunOutcome outcome;
    std::chrono::milliseconds ran;
    bool held;
};
void PrintTo(const HoldCase& c, std::ostream* os) { *os << c.what; }

class HoldAfterPlayTest : public jbtest::JukeBoxTest, public ::testing::WithParamInterface<HoldCase> {};

// The player "ran" for the case's time on the program's clock and ended as the case says.
TEST_P(HoldAfterPlayTest, HoldsThePlayersScreenAsTheSettingAsks) {
    const HoldCase& c = GetParam();
    startIn("C:\\MODS", {"MODS/A.MOD"});
    qv::State.Prefs.holdAfterPlay = c.setting;
    // Moving the program's clock instead of sleeping lets a 60 s play cost no real time and makes
    // 1999 ms exact.
    w.interpreter().hook = [&](const msdos::PlayerLine*) {
        w.clock().advance(c.ran);
        return c.outcome;
    };
    // The key is queued before the play starts so that a hold finds it at once. Both branches
    // below rely on there being exactly one.
    PressKeyOutsideTheWindows(w);
    w.alt('p');
    w.runUntilIdle();

    ASSERT_EQ(w.commandLines().size(), 1u);
    if (c.held) {
        // The hold carries the same line count as the finished console, so the prompt was already
        // printed when the wait began.
        EXPECT_EQ(w.backend().holds, (std::vector<Hold>{{w.backend().console.size(), true}}));
        EXPECT_EQ(w.backend().console.back(), kHoldLine);
        EXPECT_TRUE(w.backend().consoleKeys.empty()) << "the key that ends the hold is taken";
    } else {
        EXPECT_EQ(w.backend().holds, std::vector<Hold>{});
        EXPECT_EQ(w.backend().consoleKeys.size(), 1u);
    }
    // Each time the screen is given up for the player it must be taken back, whether or not a hold
    // came between.
    EXPECT_EQ(w.backend().suspends, w.backend().resumes);
    EXPECT_TRUE(w.form("Dulvo1").visible());
}

msdos::RunOutcome Exited(int status) {
    msdos::RunOutcome o;
    o.exitStatus = status;
    return o;
}

// A program ended by a signal has no exit status, so the optional is emptied rather than set to
// some number.
msdos::RunOutcome EndedBySignal() {
    msdos::RunOutcome o;
    o.exitStatus.reset();
    return o;
}

// 127 is the shell's usual status for a command it cannot find.
msdos::RunOutcome NotFound() {
    msdos::RunOutcome o = Exited(127);
    o.programFailed = true;
    o.reason = "XMP: program not found";
    return o;
}

// The 60 s rows make the exit status or signal the sole reason to hold, and the rows with exit 0
// make it the time. 1999 ms and 2 s sit on either side of the limit: exactly two seconds no longer
// counts as a failure. The Never row has both a bad status and no running time, yet must not hold.
INSTANTIATE_TEST_SUITE_P(
    Outcomes, HoldAfterPlayTest,
    ::testing::Values(
        HoldCase{"never, not even after a failure", HoldAfterPlay::Never, Exited(3), 0ms, false},
        HoldCase{"failed: a non-zero exit after a long play", HoldAfterPlay::Failed, Exited(3), 60s, true},
        HoldCase{"failed: ended by a signal", HoldAfterPlay::Failed, EndedBySignal(), 60s, true},
        HoldCase{"failed: exit 0 just under two seconds", HoldAfterPlay::Failed, Exited(0), 1999ms, true},
        HoldCase{"failed: exit 0 after two seconds", HoldAfterPlay::Failed, Exited(0), 2s, false},
        HoldCase{"failed: the shell found no program", HoldAfterPlay::Failed, NotFound(), 10s, true},
        HoldCase{"always: a song played to its end", HoldAfterPlay::Always, Exited(0), 60s, true}),
    qvtest::NamedByWhat());

TEST(HoldAfterPlay, NothingIsHeldWhenNothingRanTheErrorDialogSaysWhy) {
    qvtest::ProgramWorld w;
    w.touch("MODS/A.MOD");
    w.cd("C:\\MODS");
    w.start();
    qv::State.Prefs.holdAfterPlay = HoldAfterPlay::Always;
    // The outcome carries a reason but no run, so even Always has no player output to keep on
    // show.
    w.interpreter().hook = [](const msdos::PlayerLine*) { return msdos::RunOutcome{false, false, "A.MOD: file not found"}; };
    PressKeyOutsideTheWindows(w);
    w.alt('p');
    w.runUntilIdle();
    EXPECT_EQ(w.backend().holds, std::vector<Hold>{});
    EXPECT_TRUE(w.loaded("Err_1") && w.form("Err_1").visible());
}

TEST(HoldAfterPlay, TheDosShellIsNeverHeld) {
    qvtest::ProgramWorld w;
    w.start();
    qv::State.Prefs.holdAfterPlay = HoldAfterPlay::Always;
    w.alt('o');  // DOS
    w.runUntilIdle();
    EXPECT_EQ(w.commandLines(), std::vector<std::string>{"<shell>"});
    EXPECT_EQ(w.backend().holds, std::vector<Hold>{});
}

class JukeBoxHold : public jbtest::JukeBoxTest {};

// Songs that fail at once, with the setting at its most: the JukeBox goes on through its own
// pauses, and no key is waited for.
TEST_F(JukeBoxHold, TheJukeBoxIsNeverHeld) {
    startIn("C:\\MODS", {"MODS/A.MOD", "MODS/B.MOD"});
    qv::State.Prefs.holdAfterPlay = HoldAfterPlay::Always;
    queueFrom("C:\\MODS", 0);
    queueFrom("C:\\MODS", 1);
    // The clock is not moved, so both songs fail by status and by time. Two command lines below
    // prove that the first failure did not stop the queue.
    w.interpreter().hook = [](const msdos::PlayerLine*) { return Exited(3); };
    w.alt('J');
    w.alt('P');
    w.runUntilIdle();
    EXPECT_EQ(w.commandLines().size(), 2u);
    EXPECT_EQ(w.backend().holds, std::vector<Hold>{});
    EXPECT_TRUE(w.form("Dulvo1").visible());
}

TEST(ConsoleKey, CtrlOInTheMainWindowShowsTheConsoleUntilAKeyAndKeepsTheWindow) {
    qvtest::ProgramWorld w;
    for (const char* f : {"MODS/A.MOD", "MODS/B.MOD"}) w.touch(f);
    w.cd("C:\\MODS");
    w.start();
    w.alt('f');
    // Moving to the second file makes the selection differ from the top of the list, so a window
    // rebuilt from scratch would be noticed.
    w.press(tk::Key::Down);
    w.runUntilIdle();
    ASSERT_EQ(w.file1().listIndex(), 1);
    const tk::CellScreen before = w.screen();
    PressKeyOutsideTheWindows(w);
    PressCtrlO(w);
    w.runUntilIdle();
    // No player has run, so the console has 0 lines, and the flag is false where a hold after a
    // play has true.
    EXPECT_EQ(w.backend().holds, (std::vector<Hold>{{0, false}}));
    EXPECT_TRUE(w.backend().consoleKeys.empty());
    EXPECT_EQ(w.commandLines(), std::vector<std::string>{});
    EXPECT_EQ(w.file1().listIndex(), 1);
    EXPECT_TRUE(w.focusIs(qv::Dulvo1::File1));
    EXPECT_TRUE(w.screen() == before) << "the window is drawn again unchanged";
}

TEST_F(JukeBoxHold, CtrlOInTheJukeBoxWindowShowsTheConsoleAndKeepsTheWindow) {
    startIn("C:\\MODS", {"MODS/A.MOD"});
    queue();
    inJukeBox(
        [&] {
            PressKeyOutsideTheWindows(w);
            PressCtrlO(w);
        },
        [&] {
            EXPECT_EQ(w.backend().holds, (std::vector<Hold>{{0, false}}));
            EXPECT_TRUE(jboxDisplayed());
            EXPECT_EQ(items(0).size(), 1u);
        });
}

}  // namespace
