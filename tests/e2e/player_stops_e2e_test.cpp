// A player that stops itself (kill -STOP $$) is continued, since the program waits for it; one
// that stops again at once would stop for ever, so its processes are ended and the window comes
// back with the error dialog saying so.
#include <gtest/gtest.h>

#include "installed_program.h"
#include "support/program_world.h"

namespace {

using namespace std::chrono_literals;
using qvtest::InstalledProgram;
using qvtest::PtyTerminal;

constexpr const char* kErrorHeading = "Play Attempt Error";

// The player "rec" with the body given, run by the shell with exec, so that the process that
// stops is the program's own child.
void useStoppingPlayer(InstalledProgram& p, const std::string& body) {
    p.addRecordingPlayer("rec", body);
    p.writeConfig({qvtest::ProgramWorld::playerSet("Rec", "exec rec", "*.MOD", "", "", 1)});
}

TEST(PlayerStopsE2E, APlayerThatStopsItselfOnceGoesOn) {
    InstalledProgram p;
    p.touch("SONG.MOD");
    const auto went = p.dir() / "went-on";
    useStoppingPlayer(p, "kill -STOP $$\ntouch '" + went.string() + "'\n");
    PtyTerminal t(p.options());
    ASSERT_TRUE(t.waitFor("SONG.MOD", 20s)) << t.screenText();
    t.press(tk::Key::Enter);
    ASSERT_TRUE(t.waitUntil([&] { return std::filesystem::exists(went); }, 20s)) << "the player was left stopped";
    ASSERT_TRUE(t.waitUntil([&] { return t.altScreen() && t.contains("SONG.MOD"); }, 20s)) << t.screenText();
    ASSERT_TRUE(t.settle(300ms, 20s));
    EXPECT_FALSE(t.contains(kErrorHeading)) << t.screenText();
}

// The process that stops is one the player started, below the shell: the shell is not told,
// and the program looks for it itself.
TEST(PlayerStopsE2E, AProcessThePlayerStartedThatStopsItselfGoesOn) {
    InstalledProgram p;
    p.touch("SONG.MOD");
    const auto went = p.dir() / "went-on";
    p.addRecordingPlayer("rec", "sh -c 'kill -STOP $$; touch \"$1\"' sh '" + went.string() + "'; true\n");
    p.writeConfig({qvtest::ProgramWorld::playerSet("Rec", "rec", "*.MOD", "", "", 1)});
    PtyTerminal t(p.options());
    ASSERT_TRUE(t.waitFor("SONG.MOD", 20s)) << t.screenText();
    t.press(tk::Key::Enter);
    ASSERT_TRUE(t.waitUntil([&] { return std::filesystem::exists(went); }, 20s)) << "the process was left stopped";
    ASSERT_TRUE(t.waitUntil([&] { return t.altScreen() && t.contains("SONG.MOD"); }, 20s)) << t.screenText();
    ASSERT_TRUE(t.settle(300ms, 20s));
    EXPECT_FALSE(t.contains(kErrorHeading)) << t.screenText();
    EXPECT_EQ(p.runs().size(), 1u);
}

TEST(PlayerStopsE2E, APlayerThatStopsAgainAtOnceIsEndedAndTheErrorDialogSaysSo) {
    InstalledProgram p;
    p.touch("SONG.MOD");
    const auto playerPid = p.dir() / "player.pid";
    useStoppingPlayer(p, qvtest::writePid("$$", playerPid) + "while :; do kill -STOP $$; done\n");
    PtyTerminal t(p.options());
    ASSERT_TRUE(t.waitFor("SONG.MOD", 20s)) << t.screenText();
    t.press(tk::Key::Enter);
    ASSERT_TRUE(t.waitFor(kErrorHeading, 20s)) << t.screenText();
    EXPECT_TRUE(t.contains("stopped itself again")) << t.screenText();
    EXPECT_TRUE(qvtest::processGone(qvtest::readPid(playerPid)));

    t.press(tk::Key::Enter);  // OK
    ASSERT_TRUE(t.waitUntil([&] { return !t.contains(kErrorHeading); }, 20s)) << t.screenText();
    EXPECT_TRUE(t.contains("SONG.MOD")) << t.screenText();
    EXPECT_EQ(p.runs().size(), 1u);
    t.alt('x');
    EXPECT_EQ(t.waitExit(20s), 0) << t.screenText();
}

}  // namespace
