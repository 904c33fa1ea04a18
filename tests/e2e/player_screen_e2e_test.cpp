// What a player printed, in the real program: Ctrl+O shows the terminal's own screen until a key,
// and the setting hold-after-play keeps a failed song's screen until a key.
#include <gtest/gtest.h>

#include <fstream>

#include "installed_program.h"

namespace {

using namespace std::chrono_literals;
using qvtest::InstalledProgram;
using qvtest::PtyTerminal;

constexpr const char* kWindow = "Player Config:";
constexpr const char* kHoldLine = "Press a key to return to Quorvane";
constexpr const char* kJukeBoxHeading = "Quorvane 1.40 Jukebox";

// The terminal's own screen is in view: the program's alternate screen has gone, and text the
// window would cover shows.
bool consoleShown(const PtyTerminal& t, std::string_view text) {
    return !t.altScreen() && t.contains(text) && !t.contains(kWindow);
}

// Plays the selected file once; returns when the window is back.
void playOnce(const InstalledProgram& p, PtyTerminal& t, std::string_view shown) {
    ASSERT_TRUE(t.waitFor(shown, 20s)) << t.screenText();
    t.press(tk::Key::Enter);
    ASSERT_TRUE(p.waitForRuns(1, 20s));
    ASSERT_TRUE(t.waitFor(kWindow, 20s)) << t.screenText();
    ASSERT_TRUE(t.settle(300ms, 20s));
}

TEST(PlayerScreenE2E, CtrlOShowsWhatThePlayerPrintedUntilAKeyThenTheWindowUnchanged) {
    InstalledProgram p;
    p.touch("SONG.MOD");
    p.touch("TWO.MOD");
    p.useRecordingSet("echo 'the player said: no such device'");
    PtyTerminal t(p.options());
    playOnce(p, t, "TWO.MOD");
    const std::string window = t.screenText();

    t.ctrl('o');
    ASSERT_TRUE(t.waitUntil([&] { return consoleShown(t, "the player said: no such device"); }, 20s))
        << t.screenText();
    EXPECT_FALSE(t.mouseReporting()) << "the terminal's own screen takes the mouse as a terminal does";
    t.type("k");
    ASSERT_TRUE(t.waitUntil([&] { return t.altScreen() && t.screenText() == window; }, 20s)) << t.screenText();
    EXPECT_TRUE(t.mouseReporting());
    EXPECT_EQ(p.runs().size(), 1u) << "the key that ended it did nothing more";

    // The window works as before: the next file plays.
    t.press(tk::Key::Down);
    t.press(tk::Key::Enter);
    ASSERT_TRUE(p.waitForRuns(2, 20s)) << t.screenText();
    ASSERT_TRUE(t.waitFor(kWindow, 20s)) << t.screenText();
    t.alt('x');
    ASSERT_EQ(t.waitExit(20s), 0) << t.screenText();
    EXPECT_EQ(t.unrestored(), "");
}

// Before any run the terminal's own screen is the one the program was started from.
TEST(PlayerScreenE2E, CtrlOBeforeAnyRunShowsTheScreenTheProgramStartedFrom) {
    InstalledProgram p;
    p.touch("SONG.MOD");
    p.useRecordingSet();
    qvtest::PtyOptions o = p.options();
    o.argv = {"/bin/sh", "-c", "echo 'typed before quorvane'; exec \"$0\"", p.program().string()};
    PtyTerminal t(o);
    ASSERT_TRUE(t.waitFor("SONG.MOD", 20s)) << t.screenText();
    EXPECT_FALSE(t.contains("typed before quorvane"));
    t.ctrl('o');
    ASSERT_TRUE(t.waitUntil([&] { return consoleShown(t, "typed before quorvane"); }, 20s)) << t.screenText();
    t.press(tk::Key::Esc);
    ASSERT_TRUE(t.waitUntil([&] { return t.contains("SONG.MOD") && t.contains(kWindow); }, 20s))
        << t.screenText();
    EXPECT_TRUE(p.runs().empty());
    t.alt('x');
    ASSERT_EQ(t.waitExit(20s), 0) << t.screenText();
}

TEST(PlayerScreenE2E, CtrlOInTheJukeBoxWindowShowsTheLastSongsScreenAndTheJukeBoxAfter) {
    InstalledProgram p;
    p.touch("SONG.MOD");
    p.useRecordingSet("echo 'the last song said so'");
    PtyTerminal t(p.options());
    playOnce(p, t, "SONG.MOD");
    t.alt('q');
    t.alt('j');
    ASSERT_TRUE(t.waitFor(kJukeBoxHeading, 20s)) << t.screenText();
    t.ctrl('o');
    ASSERT_TRUE(t.waitUntil([&] { return consoleShown(t, "the last song said so"); }, 20s)) << t.screenText();
    EXPECT_FALSE(t.contains(kJukeBoxHeading));
    t.type(" ");
    ASSERT_TRUE(t.waitFor(kJukeBoxHeading, 20s)) << t.screenText();
    EXPECT_EQ(p.runs().size(), 1u);
    t.alt('x');
    ASSERT_TRUE(t.waitUntil([&] { return !t.contains(kJukeBoxHeading); }, 20s)) << t.screenText();
    t.alt('x');
    ASSERT_EQ(t.waitExit(20s), 0) << t.screenText();
}

// A player that ignores Ctrl+C is ended by Ctrl+\, as the keys table says, and Quorvane carries on.
TEST(PlayerScreenE2E, CtrlBackslashEndsAPlayerThatIgnoresCtrlC) {
    InstalledProgram p;
    p.touch("SONG.MOD");
    const auto pidFile = p.dir() / "player.pid";
    p.useRecordingSet("trap '' INT\n" + qvtest::writePid("$$", pidFile) + "exec sleep 30");
    PtyTerminal t(p.options());
    ASSERT_TRUE(t.waitFor("SONG.MOD", 20s)) << t.screenText();
    t.press(tk::Key::Enter);
    ASSERT_TRUE(t.waitUntil([&] { return qvtest::readPid(pidFile) > 0; }, 20s)) << t.screenText();
    const int player = qvtest::readPid(pidFile);
    t.ctrl('c');
    t.pump(300ms);
    ASSERT_FALSE(qvtest::processGone(player)) << "this player was to ignore Ctrl+C";
    t.type("\x1c");  // Ctrl+\ as a terminal sends it
    ASSERT_TRUE(t.waitUntil([&] { return qvtest::processGone(player); }, 20s)) << "the player still runs";
    ASSERT_TRUE(t.waitFor(kWindow, 20s)) << t.screenText();
    t.alt('x');
    ASSERT_EQ(t.waitExit(20s), 0) << t.screenText();
    EXPECT_EQ(t.unrestored(), "");
}

// quorvane.ini beside DULVO.CFG asks for the hold after a failed song. Until the program reads
// quorvane.ini these cases are disabled (they pass with the setting made in the program).
class HoldAfterFailure : public ::testing::Test {
protected:
    InstalledProgram p;

    void SetUp() override {
        p.touch("SONG.MOD");
        std::ofstream(p.dir() / "quorvane.ini") << "hold-after-play = failed\n";
    }

    // Plays SONG.MOD with a player of that body; returns once it ran.
    void play(PtyTerminal& t) {
        ASSERT_TRUE(t.waitFor("SONG.MOD", 20s)) << t.screenText();
        t.press(tk::Key::Enter);
        ASSERT_TRUE(p.waitForRuns(1, 20s)) << t.screenText();
    }

    // The player's last line, then the hold's line under it; the window only after a key.
    void expectHeldUnder(PtyTerminal& t, std::string_view said) {
        ASSERT_TRUE(t.waitFor(kHoldLine, 20s)) << t.screenText();
        int saidRow = -1, holdRow = -1;
        for (int r = 0; r < 25; ++r) {
            if (t.line(r) == said) saidRow = r;
            if (t.line(r) == kHoldLine) holdRow = r;
        }
        EXPECT_EQ(holdRow, saidRow + 1) << t.screenText();
        EXPECT_FALSE(t.altScreen());
        ASSERT_TRUE(t.settle(300ms, 20s));
        EXPECT_FALSE(t.contains(kWindow)) << "the window came back without a key";
        t.type("k");
        ASSERT_TRUE(t.waitFor(kWindow, 20s)) << t.screenText();
        EXPECT_EQ(p.runs().size(), 1u);
    }

    void quit(PtyTerminal& t) {
        t.alt('x');
        ASSERT_EQ(t.waitExit(20s), 0) << t.screenText();
        EXPECT_EQ(t.unrestored(), "");
    }
};

TEST_F(HoldAfterFailure, APlayerThatExitsThreeIsHeldUntilAKey) {
    p.useRecordingSet("sleep 3\necho 'cannot open the device'\nexit 3");
    PtyTerminal t(p.options());
    play(t);
    expectHeldUnder(t, "cannot open the device");
    quit(t);
}

TEST_F(HoldAfterFailure, APlayerThatEndsAtOnceIsHeldThoughItExitsZero) {
    p.useRecordingSet("echo 'unknown file format'");
    PtyTerminal t(p.options());
    play(t);
    expectHeldUnder(t, "unknown file format");
    quit(t);
}

TEST_F(HoldAfterFailure, APlayerThatPlaysThreeSecondsAndExitsZeroIsNotHeld) {
    p.useRecordingSet("echo 'played to the end'\nsleep 3");
    PtyTerminal t(p.options());
    play(t);
    ASSERT_TRUE(t.waitFor(kWindow, 20s)) << t.screenText();
    EXPECT_FALSE(t.contains(kHoldLine));
    quit(t);
}

// A JukeBox of songs that fail at once plays on through its own pauses and comes back unasked.
TEST_F(HoldAfterFailure, TheJukeBoxIsNotHeld) {
    p.touch("TWO.MOD");
    p.useRecordingSet("echo 'cannot open the device'\nexit 3");
    PtyTerminal t(p.options());
    ASSERT_TRUE(t.waitFor("TWO.MOD", 20s)) << t.screenText();
    t.alt('q');
    t.alt('q');
    t.alt('j');
    ASSERT_TRUE(t.waitFor(kJukeBoxHeading, 20s)) << t.screenText();
    t.alt('p');
    ASSERT_TRUE(p.waitForRuns(2, 20s)) << t.screenText();
    ASSERT_TRUE(t.waitFor(kWindow, 20s)) << t.screenText();
    EXPECT_FALSE(t.contains(kHoldLine));
    quit(t);
}

}  // namespace
