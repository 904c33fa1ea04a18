// The JukeBox in the real program: files queued with Queue (Alt+Q), played in order from the
// JukeBox window, and the queue still there when the window comes back.
#include <gtest/gtest.h>

#include "installed_program.h"
#include "screen_cells.h"

namespace {

using namespace std::chrono_literals;
using qvtest::InstalledProgram;
using qvtest::PtyTerminal;

constexpr const char* kJukeBoxHeading = "Quorvane 1.40 Jukebox";

// The queue as the JukeBox shows it: its list (src/forms/JBox.toml, lstJBox(0) in frmJBox)
// starts at row 5, column 2 of the screen, 19 columns wide.
std::vector<std::string> jukeBoxRows(const PtyTerminal& t, int rows) {
    return qvtest::listRows(t, {}, 5, 2, 19, rows);
}

TEST(JukeBoxE2E, PlaysTheQueueInOrderAndKeepsItForTheNextOpening) {
    InstalledProgram p;
    const std::vector<std::string> names = {"1 one.mod", "2 two.mod", "3 three.mod", "4 four.mod"};
    for (const auto& n : names) p.touch(n);
    p.useRecordingSet();
    PtyTerminal t(p.options());
    ASSERT_TRUE(t.waitUntil([&] { return qvtest::fileListRows(t)[3] == names[3]; }, 20s)) << t.screenText();

    // Each Queue moves the selection on to the next file.
    for (int i = 0; i < 3; ++i) t.alt('q');
    t.alt('j');
    const std::vector<std::string> queued = {names[0], names[1], names[2], ""};
    ASSERT_TRUE(t.waitUntil([&] { return t.contains(kJukeBoxHeading) && jukeBoxRows(t, 4) == queued; }, 20s))
        << t.screenText();

    t.alt('p');
    ASSERT_TRUE(p.waitForRuns(3, 20s)) << t.screenText();
    ASSERT_TRUE(t.waitUntil([&] { return t.contains("Player Config:") && !t.contains(kJukeBoxHeading); }, 20s))
        << t.screenText();
    std::vector<std::string> expected;
    for (int i = 0; i < 3; ++i) expected.push_back("rec [" + (p.music() / names[i]).string() + "]");
    EXPECT_EQ(p.runs(), expected);

    t.alt('j');
    ASSERT_TRUE(t.waitUntil([&] { return t.contains(kJukeBoxHeading) && jukeBoxRows(t, 4) == queued; }, 20s))
        << t.screenText();
    t.alt('x');  // the JukeBox's Exit
    ASSERT_TRUE(t.waitUntil([&] { return !t.contains(kJukeBoxHeading); }, 20s)) << t.screenText();
    t.alt('x');
    ASSERT_EQ(t.waitExit(20s), 0) << t.screenText();
    EXPECT_EQ(p.runs(), expected);
}

// A player's exit status is its own, 127 (a wrapper whose inner player is missing) too: the
// JukeBox goes on to the next song, and no error dialog follows.
TEST(JukeBoxE2E, APlayerThatExits127ItselfDoesNotStopTheJukeBox) {
    InstalledProgram p;
    const std::vector<std::string> names = {"1 one.mod", "2 two.mod"};
    for (const auto& n : names) p.touch(n);
    p.useRecordingSet("no-such-inner-player\n");  // the shell running it exits 127
    PtyTerminal t(p.options());
    ASSERT_TRUE(t.waitUntil([&] { return qvtest::fileListRows(t)[1] == names[1]; }, 20s)) << t.screenText();
    t.alt('q');
    t.alt('q');
    t.alt('j');
    ASSERT_TRUE(t.waitUntil([&] { return jukeBoxRows(t, 3) == std::vector<std::string>{names[0], names[1], ""}; }, 20s))
        << t.screenText();
    t.alt('p');
    ASSERT_TRUE(p.waitForRuns(2, 20s)) << t.screenText();
    ASSERT_TRUE(t.waitUntil([&] { return t.altScreen() && t.contains("Player Config:"); }, 20s)) << t.screenText();
    ASSERT_TRUE(t.settle(300ms, 20s));
    EXPECT_FALSE(t.contains("Play Attempt Error")) << t.screenText();
    t.alt('x');
    ASSERT_EQ(t.waitExit(20s), 0) << t.screenText();
}

// Ctrl+C outside a song, while the JukeBox's own message or pause is on the screen, ends the
// JukeBox as it does during a song: the window comes back with the queue, the program goes on.
TEST(JukeBoxE2E, CtrlCDuringTheOpeningMessageOrThePauseEndsOnlyTheJukeBox) {
    InstalledProgram p;
    const std::vector<std::string> names = {"1 one.mod", "2 two.mod", "3 three.mod"};
    for (const auto& n : names) p.touch(n);
    p.useRecordingSet();
    PtyTerminal t(p.options());
    ASSERT_TRUE(t.waitUntil([&] { return qvtest::fileListRows(t)[2] == names[2]; }, 20s)) << t.screenText();
    for (int i = 0; i < 3; ++i) t.alt('q');
    const std::vector<std::string> queued = {names[0], names[1], names[2], ""};
    auto backInTheWindow = [&] { return t.altScreen() && t.contains("Player Config:") && !t.contains(kJukeBoxHeading); };

    t.alt('j');
    ASSERT_TRUE(t.waitUntil([&] { return t.contains(kJukeBoxHeading) && jukeBoxRows(t, 4) == queued; }, 20s))
        << t.screenText();
    t.alt('p');
    ASSERT_TRUE(t.waitFor("Hit any key between songs to abort JukeBox", 20s)) << t.screenText();
    t.ctrl('c');
    ASSERT_TRUE(t.waitUntil(backInTheWindow, 20s)) << t.screenText();
    EXPECT_TRUE(p.runs().empty());

    // The recording player is over as soon as it has written its line: the pause follows.
    t.alt('j');
    ASSERT_TRUE(t.waitUntil([&] { return t.contains(kJukeBoxHeading) && jukeBoxRows(t, 4) == queued; }, 20s))
        << t.screenText();
    t.alt('p');
    ASSERT_TRUE(p.waitForRuns(1, 20s)) << t.screenText();
    t.ctrl('c');
    ASSERT_TRUE(t.waitUntil(backInTheWindow, 20s)) << t.screenText();
    // A slow test may only meet the second song, which Ctrl+C ends all the same; never the third.
    EXPECT_LE(p.runs().size(), 2u);
    t.alt('j');
    ASSERT_TRUE(t.waitUntil([&] { return t.contains(kJukeBoxHeading) && jukeBoxRows(t, 4) == queued; }, 20s))
        << t.screenText();
    t.alt('x');
    ASSERT_TRUE(t.waitUntil([&] { return !t.contains(kJukeBoxHeading); }, 20s)) << t.screenText();
    t.alt('x');
    ASSERT_EQ(t.waitExit(20s), 0) << t.screenText();
}

}  // namespace
