// The pseudo-terminal harness itself, on small shell programs whose output is known: if these
// fail, the end-to-end tests of the program cannot be trusted either.
#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>

#include "support/pty_terminal.h"

namespace {

using namespace std::chrono_literals;
using qvtest::PtyOptions;
using qvtest::PtyTerminal;

// The script is one argument of sh -c, so it needs no second layer of quoting.
PtyOptions shell(const std::string& script) {
    PtyOptions o;
    o.argv = {"/bin/sh", "-c", script};
    return o;
}

TEST(PtyHarness, ReadsTextAndColours) {
    // The doubled backslashes leave the octal escapes to the shell's printf, which turns
    // \342\224\214 into the three UTF-8 bytes of ┌.
    PtyTerminal t(shell(
        "printf 'red \\033[31mR\\033[0m \\033[1;44;97mhi\\033[0m\\n"
        "\\342\\224\\214\\342\\224\\200\\342\\224\\220 \\303\\251\\n'"));
    ASSERT_EQ(t.waitExit(10s), 0);
    EXPECT_EQ(t.line(0), "red R hi") << t.screenText();
    EXPECT_EQ(t.line(1), "┌─┐ é");
    // row() keeps the trailing blanks that line() drops: 8 characters and 72 blanks fill the 80
    // columns.
    EXPECT_EQ(t.row(0), "red R hi" + std::string(72, ' '));

    EXPECT_EQ(t.foreground(0, 0), PtyTerminal::kDefaultColor);
    EXPECT_EQ(t.background(0, 0), PtyTerminal::kDefaultColor);
    EXPECT_EQ(t.foreground(0, 4), 1);  // ANSI red
    // ANSI counts red as 1 and blue as 4, PC text mode the other way round, so the conversion
    // swaps them.
    EXPECT_EQ(PtyTerminal::textModeColor(t.foreground(0, 4)), 4);
    EXPECT_EQ(t.foreground(0, 6), 15);
    EXPECT_EQ(t.background(0, 6), 4);  // ANSI blue
    EXPECT_EQ(PtyTerminal::textModeColor(t.background(0, 6)), 1);
    EXPECT_TRUE(t.bold(0, 6));
    EXPECT_FALSE(t.bold(0, 4));
}

TEST(PtyHarness, RunsWithTheGivenSizeEnvironmentAndDirectory) {
    const std::filesystem::path dir = std::filesystem::canonical(std::filesystem::temp_directory_path());
    PtyOptions o = shell("stty size; pwd; echo \"[$QV_HARNESS]\" \"[$TERM]\" \"[${LANG-unset}]\"");
    o.rows = 30;
    o.cols = 100;
    o.cwd = dir;
    // A name without = removes the variable: ${LANG-unset} gives its fallback only when LANG is
    // not set at all, not when it is empty.
    o.env = {"QV_HARNESS=yes", "LANG"};
    PtyTerminal t(o);
    ASSERT_EQ(t.waitExit(10s), 0);
    EXPECT_EQ(t.line(0), "30 100") << t.screenText();
    EXPECT_EQ(t.line(1), dir.string());
    EXPECT_EQ(t.line(2), "[yes] [xterm-256color] [unset]");
}

TEST(PtyHarness, KeysArriveAsATerminalSendsThem) {
    // "ready" comes after stty, so no key is sent while the terminal still waits for whole lines.
    // The keys make 3 + 3 + 3 + 2 + 1 = 12 bytes, at which head ends.
    PtyTerminal t(shell("stty -icanon -echo; echo ready; head -c 12 | od -An -tx1"));
    ASSERT_TRUE(t.waitFor("ready", 10s));
    t.press(tk::Key::Up);
    t.press(tk::Key::F1);
    t.press(tk::Key::BackTab);
    t.alt('x');
    t.ctrl('A');
    ASSERT_EQ(t.waitExit(10s), 0);
    EXPECT_TRUE(t.contains("1b 5b 41 1b 4f 50 1b 5b 5a 1b 78 01")) << t.screenText();
}

TEST(PtyHarness, MouseReportsFollowTheModeTheProgramSet) {
    PtyTerminal t(shell(
        "stty -icanon -echo; printf '\\033[?1000h\\033[?1006hready\\n'; head -c 18 | od -An -c -w64"));
    ASSERT_TRUE(t.waitFor("ready", 10s));
    EXPECT_TRUE(t.mouseReporting());
    // click() takes row and column from 0, the report gives column then row from 1: 2, 4 becomes
    // 5;3. Each report is 9 bytes, 18 in all.
    t.click(2, 4);
    ASSERT_EQ(t.waitExit(10s), 0);
    // SGR: ESC [ < 0 ; 5 ; 3 M, then the release with m.
    EXPECT_TRUE(t.contains("033   [   <   0   ;   5   ;   3   M 033   [   <   0   ;   5   ;   3   m"))
        << t.screenText();
}

TEST(PtyHarness, ResizeReachesTheProgram) {
    // The shell runs a trap only once its foreground command has ended, so the short sleep bounds
    // the wait.
    PtyTerminal t(shell("trap 'stty size' WINCH; echo ready; while :; do sleep 0.05; done"));
    ASSERT_TRUE(t.waitFor("ready", 10s));
    t.resize(30, 90);
    EXPECT_TRUE(t.waitFor("30 90", 10s)) << t.screenText();
}

TEST(PtyHarness, ReportsExitStatusAndSignals) {
    PtyTerminal exits(shell("exit 3"));
    EXPECT_EQ(exits.waitExit(10s), 3);

    // exec puts sleep in the shell's place, so the signal below reaches it directly.
    PtyTerminal sleeps(shell("echo ready; exec sleep 30"));
    ASSERT_TRUE(sleeps.waitFor("ready", 10s));
    EXPECT_EQ(sleeps.waitExit(100ms), std::nullopt);
    sleeps.signal(SIGTERM);
    EXPECT_EQ(sleeps.waitExit(10s), 128 + SIGTERM);
}

TEST(PtyHarness, TellsWhatAProgramLeftChanged) {
    PtyTerminal tidy(shell("saved=$(stty -g); printf '\\033[?1049h\\033[?25l\\033[?1000h';"
                           "stty raw; printf '\\033[?1049l\\033[?25h\\033[?1000l'; stty \"$saved\""));
    ASSERT_EQ(tidy.waitExit(10s), 0);
    EXPECT_EQ(tidy.unrestored(), "");

    PtyTerminal messy(shell("printf '\\033[?1049h\\033[?25l\\033[?1000h'; stty raw -echo"));
    ASSERT_EQ(messy.waitExit(10s), 0);
    EXPECT_FALSE(messy.ttyModeAsAtStart());
    // An exit status of 0 does not hide the leftovers; they are listed in this order, joined by
    // commas.
    EXPECT_EQ(messy.unrestored(), "tty mode, alternate screen, cursor hidden, mouse reporting");
}

}  // namespace
