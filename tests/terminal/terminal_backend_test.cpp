// The terminal backend on a real (pseudo-)terminal: the test binary starts itself again as the
// program in a pty (see backend_child.h) and reads the screen back through libvterm.
#include <gtest/gtest.h>

#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "backend_child.h"
#include "support/pty_terminal.h"

namespace {

using namespace std::chrono_literals;
using qvtest::PtyTerminal;

// The limit for the waits below, not a pause: a child that hangs fails its test instead of
// stalling the run.
constexpr auto kWait = 10s;

// Returns without waiting for the screen, so it serves the tests whose child never gets as far as
// "ready" at first: a terminal too small, or of a type that is refused.
std::unique_ptr<PtyTerminal> startChild(int rows = 25, int cols = 80,
                                        std::vector<std::string> env = {}) {
    qvtest::PtyOptions o;
    // On Linux this link names the running executable, so the child is the same build wherever the
    // tests were started from.
    o.argv = {std::filesystem::read_symlink("/proc/self/exe").string()};
    o.rows = rows;
    o.cols = cols;
    o.env = std::move(env);
    // The child gets no arguments, so this variable is what sets it apart from an ordinary run of
    // the tests.
    o.env.push_back(std::string(backendchild::kBackendChildVariable) + "=1");
    return std::make_unique<PtyTerminal>(o);
}

// Started and showing its screen.
std::unique_ptr<PtyTerminal> readyChild(int rows = 25, int cols = 80,
                                        std::vector<std::string> env = {}) {
    auto t = startChild(rows, cols, std::move(env));
    // EXPECT and not ASSERT, because googletest's fatal assertions cannot stand in a function that
    // returns a value. "ready" is in the top row and may be seen before the rows below it have
    // come, hence the wait for quiet output after it.
    EXPECT_TRUE(t->waitFor("ready", kWait)) << t->screenText();
    EXPECT_TRUE(t->settle(100ms, kWait));
    return t;
}

// F10 makes the child leave by itself with status 0. What it left changed is looked at only after
// the exit, since it has until then to put the terminal back; an empty string means nothing is
// left over.
void endChild(PtyTerminal& t) {
    t.press(tk::Key::F10);
    EXPECT_EQ(t.waitExit(kWait), 0) << t.screenText();
    EXPECT_EQ(t.unrestored(), "");
}

TEST(TerminalBackend, DrawsGlyphsInTheirColours) {
    auto t = readyChild();
    EXPECT_EQ(t->line(0), "ready");
    EXPECT_EQ(t->line(1), "┌──┐");
    EXPECT_EQ(t->line(2), "☺↑⌂é");
    EXPECT_EQ(t->line(24), "bottom");
    // Text-mode colours on ANSI ones: 15 on 1 (white on blue), 14 on 4 (yellow on red), 0 on 9.
    EXPECT_EQ(t->foreground(1, 0), 15);
    // The two palettes swap the bits for red and blue and keep the one for bright: 14 is 8+4+2 and
    // becomes 8+1+2 = 11, and 9 is 8+1 and becomes 8+4 = 12. 15, 7 and 0 stay as they are.
    EXPECT_EQ(t->background(1, 0), 4);
    EXPECT_EQ(t->foreground(2, 3), 11);
    EXPECT_EQ(t->background(2, 3), 1);
    EXPECT_EQ(t->background(3, 0), 12);
    EXPECT_EQ(t->foreground(0, 0), 7);
    EXPECT_EQ(t->background(0, 0), 0);
    // The terminal's own colours are a state apart from 7 on 0, which the top row has, and must
    // not be turned into it.
    EXPECT_EQ(t->foreground(24, 0), PtyTerminal::kDefaultColor);
    EXPECT_EQ(t->background(24, 0), PtyTerminal::kDefaultColor);
    EXPECT_TRUE(t->altScreen());
    EXPECT_TRUE(t->mouseReporting());
    EXPECT_FALSE(t->cursorVisible());
    endChild(*t);
}

TEST(TerminalBackend, EightColourTerminalShowsBrightAsBoldAndDarkBackgrounds) {
    auto t = readyChild(25, 80, {"TERM=xterm"});
    EXPECT_EQ(t->line(1), "┌──┐");
    // Foreground 15 is 8+7: with eight colours the 8 becomes bold and 7 remains. Bold acts on the
    // text and cannot brighten a background, so in row 3 the 12 just loses its 8 and shows as 4.
    EXPECT_EQ(t->foreground(1, 0), 7);
    EXPECT_TRUE(t->bold(1, 0));
    EXPECT_EQ(t->background(1, 0), 4);
    EXPECT_EQ(t->background(3, 0), 4);
    EXPECT_FALSE(t->bold(3, 0));
    endChild(*t);
}

TEST(TerminalBackend, NonUtf8LocaleGetsLineDrawingAndAscii) {
    auto t = readyChild(25, 80, {"LANG=C"});
    EXPECT_EQ(t->line(1), "┌──┐");  // sent as VT100 line drawing, which the terminal shows so
    // These four have no place in the line drawing set, so each falls back to an ASCII character
    // of its own, one cell for one cell.
    EXPECT_EQ(t->line(2), "o^^e");
    endChild(*t);
}

TEST(TerminalBackend, PlacesTheScreenByTerminalSize) {
    {
        auto t = readyChild(31, 100);
        // 31 rows leave 6 spare and 100 columns leave 20; half of each goes before the screen,
        // which puts its top left at row 3, column 10 and its row 24 at 27.
        EXPECT_EQ(t->row(3).substr(0, 15), std::string(10, ' ') + "ready");
        EXPECT_EQ(t->line(4), std::string(10, ' ') + "┌──┐");
        EXPECT_EQ(t->line(27), std::string(10, ' ') + "bottom");
        // Column 9 is the last of the margin, which keeps the terminal's own colours; the screen's
        // black starts at column 10.
        EXPECT_EQ(t->background(3, 9), PtyTerminal::kDefaultColor);
        EXPECT_EQ(t->background(3, 10), 0);
        endChild(*t);
    }
    {
        auto t = readyChild(24, 80);
        EXPECT_EQ(t->line(1), "┌──┐");
        EXPECT_FALSE(t->contains("bottom"));  // the last row is clipped
        endChild(*t);
    }
}

TEST(TerminalBackend, SmallTerminalShowsTheNoticeUntilResized) {
    auto t = startChild(20, 60);
    ASSERT_TRUE(t->waitFor(backendchild::kNotice, kWait)) << t->screenText();
    EXPECT_FALSE(t->contains("┌"));
    // A frame may come in more than one read: each part is waited for, not looked for once
    // the first has come.
    t->resize(10, 20);
    // This piece is exactly 20 characters long, the new width, so it is found whole only if the
    // notice was broken into lines again for the smaller size.
    ASSERT_TRUE(t->waitFor("terminal of at least", kWait)) << t->screenText();
    EXPECT_TRUE(t->waitFor("80 x 24", kWait)) << t->screenText();
    t->resize(25, 80);
    ASSERT_TRUE(t->waitFor("event: resize 25x80", kWait)) << t->screenText();
    // The event is in the top row, so the row below it may still be on its way. Once it is there,
    // the notice must be gone.
    EXPECT_TRUE(t->waitUntil([&] { return t->line(1) == "┌──┐"; }, kWait)) << t->screenText();
    EXPECT_FALSE(t->contains("at least"));
    endChild(*t);
}

// The notice hides the screen: what the user does then cannot be meant for it (a click where a
// button would be, keys typed blind). Only Ctrl+L (a repaint) and the resize come through.
TEST(TerminalBackend, WhileTheNoticeIsUpOnlyRepaintAndResizeArrive) {
    auto t = startChild(20, 60);
    ASSERT_TRUE(t->waitFor(backendchild::kNotice, kWait)) << t->screenText();
    t->press(tk::Key::Up);
    t->click(5, 15);
    t->alt('x');
    t->type("d\r");
    // The notice drawn again shows that every key before the Ctrl+L has been read.
    ASSERT_TRUE(t->settle(100ms, kWait));
    const std::size_t before = t->outputBytes();
    t->ctrl('l');
    ASSERT_TRUE(t->waitUntil([&] { return t->outputBytes() > before; }, kWait));
    t->resize(25, 80);
    ASSERT_TRUE(t->waitFor("event: resize 25x80", kWait)) << t->screenText();
    t->press(tk::Key::F11);
    ASSERT_TRUE(t->waitFor("event: f11", kWait)) << t->screenText();
    EXPECT_EQ(t->line(4), "seen: ctrl+#12, resize 25x80") << t->screenText();
    endChild(*t);
}

// Arrow keys, alt with a letter and Esc alone all begin with the same escape byte, and must still
// come out as different events. The two UTF-8 bytes of é must arrive as one key, 130, its place in
// code page 437.
TEST(TerminalBackend, KeysAndMouseArriveDecoded) {
    auto t = readyChild(30, 100);  // the screen at row 2, column 10
    const struct {
        std::function<void()> input;
        const char* expected;
    } cases[] = {
        {[&] { t->press(tk::Key::Up); }, "event: up"},
        {[&] { t->alt('x'); }, "event: alt+'x'"},
        {[&] { t->press(tk::Key::Esc); }, "event: esc"},
        {[&] { t->type("\xc3\xa9"); }, "event: #130"},
        {[&] { t->ctrl('a'); }, "event: ctrl+#1"},
        {[&] { t->press(tk::Key::BackTab); }, "event: backtab"},
        {[&] { t->press(tk::Key::Down, true); }, "event: alt+down"},
        {[&] { t->press(tk::Key::Backspace); }, "event: backspace"},
        {[&] { t->press(tk::Key::F12); }, "event: f12"},
        {[&] { t->click(5, 15); }, "event: release 0 @3,5"},
        {[&] { t->wheel(6, 12, false); }, "event: wheeldown @4,2"},
    };
    // One child takes the inputs in turn, and no expected text occurs in an earlier one, so a
    // leftover event cannot satisfy a wait. Mouse positions are the screen's, not the terminal's:
    // the click at 5,15 less the offset 2,10 is 3,5. A click is a press and a release, and the
    // release is what stays shown.
    for (const auto& c : cases) {
        c.input();
        EXPECT_TRUE(t->waitFor(c.expected, kWait)) << c.expected << "\n" << t->screenText();
    }
    endChild(*t);
}

TEST(TerminalBackend, SendsOnlyWhatChanged) {
    auto t = readyChild();
    // Taken after readyChild() has let the output go quiet; otherwise the tail of the first frame
    // would be counted as well.
    const std::size_t before = t->outputBytes();
    t->press(tk::Key::Up);
    ASSERT_TRUE(t->waitFor("event: up", kWait));
    // The dense rows alone would take well over a thousand bytes to repaint.
    EXPECT_LT(t->outputBytes() - before, 200u);
    endChild(*t);
}

TEST(TerminalBackend, ShowsTheCursorWhereTheScreenSaysAndRingsTheBell) {
    auto t = readyChild(30, 100);
    t->press(tk::Key::F4);
    ASSERT_TRUE(t->waitFor("event: f4", kWait));
    EXPECT_TRUE(t->cursorVisible());
    // The screen's offset in the terminal plus the cursor's place on the screen, row 5 and column
    // 10.
    EXPECT_EQ(t->cursorRow(), 2 + 5);
    EXPECT_EQ(t->cursorCol(), 10 + 10);
    t->press(tk::Key::F3);
    // A bell leaves no text to wait for, so its count is polled.
    EXPECT_TRUE(t->waitUntil([&] { return t->bells() == 1; }, kWait));
    endChild(*t);
}

// A paste into a full text box asks for a bell per key: the terminal rings once per frame.
TEST(TerminalBackend, BellsAskedForBeforeAFrameRingOnceWithIt) {
    auto t = readyChild();
    t->press(tk::Key::F8);
    ASSERT_TRUE(t->waitFor("event: f8", kWait));
    EXPECT_TRUE(t->settle(100ms, kWait));
    EXPECT_EQ(t->bells(), 1);
    t->press(tk::Key::F8);
    t->press(tk::Key::F3);
    EXPECT_TRUE(t->waitFor("event: f3", kWait));
    EXPECT_TRUE(t->settle(100ms, kWait));
    EXPECT_LE(t->bells(), 3);
    EXPECT_GE(t->bells(), 2);
    endChild(*t);
}

TEST(TerminalBackend, SuspendsForTheConsoleAndResumes) {
    auto t = readyChild();
    // Kept before the console takes over, to compare with the mode after the return.
    const std::string programMode = t->ttyMode();
    t->press(tk::Key::F2);
    ASSERT_TRUE(t->waitFor("suspended é", kWait)) << t->screenText();
    EXPECT_EQ(t->line(0), "suspended é");  // cleared, from the top left
    EXPECT_FALSE(t->altScreen());
    EXPECT_FALSE(t->mouseReporting());
    EXPECT_TRUE(t->cursorVisible());
    EXPECT_TRUE(t->ttyModeAsAtStart());

    // The child reads keys in the console too and answers each with "got". Esc comes first and
    // alone, so it must be reported without waiting for the Up that follows.
    t->press(tk::Key::Esc);
    EXPECT_TRUE(t->waitFor("got esc", kWait)) << t->screenText();
    t->press(tk::Key::Up);
    EXPECT_TRUE(t->waitFor("got up", kWait)) << t->screenText();
    t->type("r");
    // The F2 event is reported only once "r" has ended the suspension, so this text also marks the
    // return.
    ASSERT_TRUE(t->waitFor("event: f2", kWait)) << t->screenText();
    EXPECT_TRUE(t->settle(100ms, kWait));  // the rest of the frame after its first row
    EXPECT_TRUE(t->altScreen());
    EXPECT_TRUE(t->mouseReporting());
    EXPECT_EQ(t->ttyMode(), programMode);
    EXPECT_EQ(t->line(1), "┌──┐");  // repainted
    EXPECT_EQ(t->line(5), std::string(80, 'm'));
    endChild(*t);
}

// After the console, the screen comes back whole: what the console printed is gone, and what
// was presented while the console had the terminal is shown.
TEST(TerminalBackend, ResumeShowsTheScreenPresentedWhileAway) {
    auto t = readyChild();
    t->press(tk::Key::F2);
    ASSERT_TRUE(t->waitFor("suspended é", kWait)) << t->screenText();
    // Makes the child present a changed row 3 while the console has the terminal. Its answer is
    // waited for, or the check that nothing was drawn could pass before the key was even read.
    t->type("c");
    ASSERT_TRUE(t->waitFor("got 'c'", kWait)) << t->screenText();
    EXPECT_FALSE(t->contains("changed while away")) << "nothing is drawn over the console";
    t->type("r");
    ASSERT_TRUE(t->waitFor("event: f2", kWait)) << t->screenText();
    EXPECT_TRUE(t->settle(100ms, kWait));  // the rest of the frame after its first row
    EXPECT_EQ(t->line(3), "changed while away");
    EXPECT_EQ(t->line(1), "┌──┐");
    EXPECT_EQ(t->line(5), std::string(80, 'm'));
    EXPECT_FALSE(t->contains("suspended"));
    endChild(*t);
}

// A hold ends on any key, Ctrl+C too, which ends neither the program nor the hold's caller.
TEST(TerminalBackend, AHoldWhileSuspendedEndsOnAnyKeyCtrlCToo) {
    auto t = readyChild();
    t->press(tk::Key::F6);
    ASSERT_TRUE(t->waitFor("held", kWait)) << t->screenText();
    EXPECT_FALSE(t->altScreen());
    t->ctrl('c');
    ASSERT_TRUE(t->waitFor("event: f6", kWait)) << t->screenText();
    EXPECT_EQ(t->waitExit(0ms), std::nullopt);
    EXPECT_TRUE(t->settle(100ms, kWait));
    EXPECT_TRUE(t->altScreen());
    EXPECT_EQ(t->line(1), "┌──┐");
    endChild(*t);
}

// With the screen up, a hold shows the terminal's own screen, here the blank one the program
// started on, and then the screen again whole; the key that ended it is no event.
TEST(TerminalBackend, AHoldWithTheScreenUpShowsTheTerminalsOwnScreenThenTheScreenWhole) {
    auto t = readyChild();
    const std::string programMode = t->ttyMode();
    t->press(tk::Key::F7);
    ASSERT_TRUE(t->waitUntil([&] { return !t->altScreen(); }, kWait)) << t->screenText();
    EXPECT_FALSE(t->contains("┌──┐"));
    EXPECT_FALSE(t->mouseReporting());
    t->type("k");
    ASSERT_TRUE(t->waitFor("event: f7", kWait)) << t->screenText();
    EXPECT_TRUE(t->settle(100ms, kWait));
    EXPECT_TRUE(t->altScreen());
    EXPECT_TRUE(t->mouseReporting());
    EXPECT_EQ(t->ttyMode(), programMode);
    EXPECT_EQ(t->line(1), "┌──┐");
    EXPECT_EQ(t->line(5), std::string(80, 'm'));
    EXPECT_FALSE(t->contains("'k'"));
    endChild(*t);
}

TEST(TerminalBackend, ResumeUndoesTheModesAChildLeft) {
    auto t = readyChild();
    const std::string programMode = t->ttyMode();
    t->press(tk::Key::F5);
    ASSERT_TRUE(t->waitFor("event: f5", kWait)) << t->screenText();
    EXPECT_EQ(t->ttyMode(), programMode);
    EXPECT_TRUE(t->settle(100ms, kWait));
    // Top, middle and bottom rows are checked, as a leftover insert mode or scroll region would
    // shift them by different amounts.
    EXPECT_EQ(t->line(1), "┌──┐") << t->screenText();
    EXPECT_EQ(t->line(5), std::string(80, 'm'));
    EXPECT_EQ(t->line(24), "bottom");
    t->press(tk::Key::Up);  // drawn in place, not pushing the row right
    ASSERT_TRUE(t->waitFor("event: up", kWait)) << t->screenText();
    // Only "f5" differs from "up", so only those two cells need writing. In insert mode the old
    // ones would be pushed along, giving "event: upf5"; the three blanks in the comparison catch
    // that.
    EXPECT_EQ(t->row(0).substr(0, 12), "event: up   ");
    EXPECT_EQ(t->line(5), std::string(80, 'm'));
    endChild(*t);
}

// A player that leaves the terminal non-blocking would make frames drop half written, and the
// terminal's restoring at the end with them.
TEST(TerminalBackend, ResumeMakesTheTerminalBlockingAgain) {
    auto t = readyChild();
    t->press(tk::Key::F9);
    ASSERT_TRUE(t->waitFor("event: f9", kWait)) << t->screenText();
    EXPECT_TRUE(t->settle(100ms, kWait));
    EXPECT_EQ(t->line(3), "blocking again") << t->screenText();
    EXPECT_EQ(t->line(5), std::string(80, 'm'));
    endChild(*t);
}

TEST(TerminalBackend, RestoresTheTerminalWhenEndedBySignal) {
    // A signal ends its child, so each needs a new one, and endChild() with its F10 has no part
    // here. Ctrl-C is typed at the terminal, while the other two go to the process.
    for (int sig : {SIGINT, SIGTERM, SIGHUP}) {
        auto t = readyChild();
        if (sig == SIGINT) {
            t->ctrl('c');
        } else {
            t->signal(sig);
        }
        // The shell's convention for an end by signal: 130 for SIGINT (2), 143 for SIGTERM (15),
        // 129 for SIGHUP (1).
        EXPECT_EQ(t->waitExit(kWait), 128 + sig) << sig;
        EXPECT_EQ(t->unrestored(), "") << sig;
    }
}

// A description of a printing terminal, which can ring and return but not address the cursor.
std::string teletypeTerminfo() {
    // The process id keeps test runs going on at the same time out of each other's directory.
    const std::filesystem::path dir = std::filesystem::temp_directory_path() /
                                      ("qv-terminfo-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const std::string source = (dir / "teletype.src").string();
    FILE* f = std::fopen(source.c_str(), "w");
    if (f == nullptr) return {};
    // In terminfo source the names start at the first column and the capabilities on an indented
    // line. The doubled backslashes leave \r and \n for tic to interpret.
    std::fputs("teletype|a printing terminal,\n\tcols#72, bel=^G, cr=\\r, cud1=\\n,\n", f);
    std::fclose(f);
    // With -o the compiled entry goes into this directory and not the user's own database;
    // TERMINFO must name it for the child to find it. An empty result stands for failure.
    const std::string compile = "tic -o '" + dir.string() + "' '" + source + "' 2>/dev/null";
    return std::system(compile.c_str()) == 0 ? dir.string() : std::string();
}

TEST(TerminalBackend, RefusesATerminalThatCannotShowAScreen) {
    const std::string teletype = teletypeTerminfo();
    ASSERT_FALSE(teletype.empty()) << "tic could not compile the test's terminal description";
    const struct {
        std::vector<std::string> env;
        const char* message;
    } cases[] = {
        {{"TERM=dumb"}, "the terminal type \"dumb\" cannot show a full screen"},
        {{"TERM=teletype", "TERMINFO=" + teletype}, "the terminal type \"teletype\" cannot show a full screen"},
        {{"TERM"}, "TERM is not set"},
        {{"TERM=no-such-terminal"}, "unknown terminal type \"no-such-terminal\""},
    };
    // The entry "TERM" without "=" stands for the variable being absent. A refusal must give its
    // message and status 1, and leave the terminal as it was.
    for (const auto& c : cases) {
        auto t = startChild(25, 80, c.env);
        EXPECT_EQ(t->waitExit(kWait), 1) << c.env[0];
        EXPECT_TRUE(t->contains(c.message)) << c.env[0] << "\n" << t->screenText();
        EXPECT_EQ(t->unrestored(), "") << c.env[0];
    }
    // Only after the loop, since the teletype child reads its entry from here.
    std::filesystem::remove_all(std::filesystem::path(teletype));
}

}  // namespace
