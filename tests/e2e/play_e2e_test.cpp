// Playing from the real program in a pseudo-terminal, with a recording player on PATH.
#include <gtest/gtest.h>

#include "installed_program.h"
#include "screen_cells.h"
#include "support/program_world.h"

namespace {

using namespace std::chrono_literals;
using qvtest::InstalledProgram;
using qvtest::PtyTerminal;
namespace dulvo1 = qvtest::dulvo1;

// The file name holds a space, a semicolon and a command substitution, so it reaches the player as
// one bracketed argument only if no shell splits or expands it on the way.
TEST(PlayE2E, EnterPlaysTheFileAsOneArgumentAndTheWindowComesBack) {
    InstalledProgram p;
    const auto song = p.touch("a b;$(touch x).mod");
    p.useRecordingSet();
    PtyTerminal t(p.options());
    ASSERT_TRUE(t.waitFor("a b;$(touch x).mod", 20s)) << t.screenText();
    t.press(tk::Key::Enter);
    ASSERT_TRUE(p.waitForRuns(1, 20s));
    EXPECT_EQ(p.runs(), std::vector<std::string>{"rec [" + song.string() + "]"});
    // If a shell expanded the name in the music directory, its $(touch x) would leave this file
    // behind.
    EXPECT_FALSE(std::filesystem::exists(p.music() / "x"));
    // The run is recorded while the player may still have the terminal, so Alt+X waits until the
    // main window is back to receive it.
    ASSERT_TRUE(t.waitFor("Player Config:", 20s)) << t.screenText();
    t.alt('x');
    ASSERT_EQ(t.waitExit(20s), 0) << t.screenText();
    EXPECT_EQ(t.unrestored(), "");
}

// A program the shell cannot find is said, by name, instead of a message that the window's return
// would wipe at once.
TEST(PlayE2E, AProgramThatIsNotFoundIsReportedByTheErrorDialog) {
    InstalledProgram p;
    p.touch("SONG.MOD");
    // No player script is added for this set, so the command it names is not there to be run.
    p.writeConfig({qvtest::ProgramWorld::playerSet("Missing", "NOSUCHPLAYER", "*.MOD", "", "", 1)});
    PtyTerminal t(p.options());
    ASSERT_TRUE(t.waitFor("SONG.MOD", 20s)) << t.screenText();
    t.press(tk::Key::Enter);
    ASSERT_TRUE(t.waitFor("NOSUCHPLAYER: program not found", 20s)) << t.screenText();
    EXPECT_TRUE(t.contains("Play Attempt Error")) << t.screenText();
    t.press(tk::Key::Enter);
    // The dialog has to be gone before Alt+X, which is meant for the main window.
    ASSERT_TRUE(t.waitUntil([&] { return !t.contains("Play Attempt Error"); }, 20s)) << t.screenText();
    t.alt('x');
    ASSERT_EQ(t.waitExit(20s), 0) << t.screenText();
}

// Switches with an unbalanced quote: the shell cannot read the line and would end with status
// 2, as a player may. The line is put to the shell first, so the dialog says so and nothing ran.
TEST(PlayE2E, ALineTheShellCannotReadIsReportedByTheErrorDialog) {
    InstalledProgram p;
    p.touch("SONG.MOD");
    p.addRecordingPlayer("rec");
    p.writeConfig({qvtest::ProgramWorld::playerSet("Quote", "rec", "*.MOD", "-t \"1", "", 1)});
    PtyTerminal t(p.options());
    ASSERT_TRUE(t.waitFor("SONG.MOD", 20s)) << t.screenText();
    t.press(tk::Key::Enter);
    ASSERT_TRUE(t.waitFor("Play Attempt Error", 20s)) << t.screenText();
    EXPECT_TRUE(t.waitFor("command line cannot be run:", 20s)) << t.screenText();
    EXPECT_TRUE(t.waitFor("Unterminated", 20s)) << t.screenText();
    EXPECT_TRUE(p.runs().empty());
    t.press(tk::Key::Enter);
    ASSERT_TRUE(t.waitUntil([&] { return !t.contains("Play Attempt Error"); }, 20s)) << t.screenText();
    t.alt('x');
    ASSERT_EQ(t.waitExit(20s), 0) << t.screenText();
}

// A player that leaves the terminal non-blocking (perl's fcntl, as a careless player's own
// code would): the window comes back whole, and Exit gives the terminal back as it was. Whether
// a write would meet a full buffer depends on how fast this test reads; the backend's own test
// and the full write's are the ones that always would.
TEST(PlayE2E, APlayerThatLeavesTheTerminalNonBlockingChangesNothingAfterIt) {
    InstalledProgram p;
    p.touch("SONG.MOD");
    p.useRecordingSet("perl -MFcntl -e 'fcntl(STDOUT, F_SETFL, fcntl(STDOUT, F_GETFL, 0) | O_NONBLOCK) or exit 1'\n");
    PtyTerminal t(p.options());
    ASSERT_TRUE(t.waitFor("SONG.MOD", 20s)) << t.screenText();
    t.press(tk::Key::Enter);
    ASSERT_TRUE(p.waitForRuns(1, 20s));
    ASSERT_TRUE(t.waitUntil([&] { return t.altScreen() && t.contains("Player Config:"); }, 20s)) << t.screenText();
    t.ctrl('l');  // a whole frame more
    ASSERT_TRUE(t.settle(300ms, 20s));
    EXPECT_TRUE(t.contains("Player Config:") && t.contains("SONG.MOD")) << t.screenText();
    t.alt('x');
    ASSERT_EQ(t.waitExit(20s), 0) << t.screenText();
    EXPECT_EQ(t.unrestored(), "");
}

// The file list's row r holds the selected file, shown in inverse while the list has the focus.
bool selectedRow(const PtyTerminal& t, int r) {
    // Background 0 is black, the inverse of the list's normal colours; without the focus even the
    // selected row gives false.
    return PtyTerminal::textModeColor(t.background(dulvo1::kListTop + r, dulvo1::kFileCol)) == 0;
}

TEST(PlayE2E, TheWindowComesBackWithThePlayedFileStillSelected) {
    InstalledProgram p;
    const std::vector<std::string> names = {"1 first.mod", "2 second.mod", "3 third one.mod", "4 fourth.mod"};
    for (const auto& n : names) p.touch(n);
    p.useRecordingSet();
    PtyTerminal t(p.options());
    // The fourth name shows that the list is filled, and the highlight on row 0 fixes the start:
    // two Downs from there reach row 2, "3 third one.mod".
    ASSERT_TRUE(t.waitUntil([&] { return qvtest::fileListRows(t)[3] == names[3] && selectedRow(t, 0); }, 20s))
        << t.screenText();
    t.press(tk::Key::Down);
    t.press(tk::Key::Down);
    ASSERT_TRUE(t.waitUntil([&] { return selectedRow(t, 2); }, 20s)) << t.screenText();
    t.press(tk::Key::Enter);
    ASSERT_TRUE(p.waitForRuns(1, 20s));
    const std::string third = "rec [" + (p.music() / names[2]).string() + "]";
    EXPECT_EQ(p.runs(), std::vector<std::string>{third});

    ASSERT_TRUE(t.waitUntil([&] { return t.contains("Player Config:") && selectedRow(t, 2); }, 20s))
        << t.screenText();
    EXPECT_FALSE(selectedRow(t, 0));
    // Enter with no cursor movement plays whatever is really selected, so a second identical run
    // shows that the selection itself came back and not just its highlight.
    t.press(tk::Key::Enter);
    ASSERT_TRUE(p.waitForRuns(2, 20s));
    EXPECT_EQ(p.runs(), (std::vector<std::string>{third, third}));
    ASSERT_TRUE(t.waitFor("Player Config:", 20s)) << t.screenText();
    t.alt('x');
    ASSERT_EQ(t.waitExit(20s), 0) << t.screenText();
}

TEST(PlayE2E, CtrlCEndsThePlayerAndQuorvaneCarriesOn) {
    InstalledProgram p;
    p.touch("SONG.MOD");
    // The player writes its process id (the shell that becomes sleep), in one step.
    const auto pidFile = p.dir() / "player.pid";
    // The sleep of 30 s outlasts the 20 s wait for the process to go, so a player that ignored
    // Ctrl+C fails the test instead of ending by itself in time.
    p.useRecordingSet(qvtest::writePid("$$", pidFile) + "exec sleep 30");
    PtyTerminal t(p.options());
    ASSERT_TRUE(t.waitFor("SONG.MOD", 20s)) << t.screenText();
    t.press(tk::Key::Enter);
    // A pid in the file means the player has started, so Ctrl+C is not typed while the main window
    // still reads the keys.
    ASSERT_TRUE(t.waitUntil([&] { return qvtest::readPid(pidFile) > 0; }, 20s)) << t.screenText();
    const int player = qvtest::readPid(pidFile);

    t.ctrl('c');
    ASSERT_TRUE(t.waitUntil([&] { return qvtest::processGone(player); }, 20s)) << "the player still runs";
    ASSERT_TRUE(t.waitFor("Player Config:", 20s)) << t.screenText();
    // A wait of zero only polls: no exit status means that Ctrl+C ended the player but not the
    // program.
    EXPECT_EQ(t.waitExit(std::chrono::milliseconds(0)), std::nullopt);
    EXPECT_EQ(p.runs().size(), 1u);
    t.alt('x');
    ASSERT_EQ(t.waitExit(20s), 0) << t.screenText();
    EXPECT_EQ(t.unrestored(), "");
}

}  // namespace
