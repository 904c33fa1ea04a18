// The window is drawn whole again when the terminal may show something else: after a player
// that left another character set selected, and on Ctrl+L in any window, after some other
// program wrote over it.
#include <gtest/gtest.h>

#include <ostream>

#include "installed_program.h"
#include "support/case_name.h"

namespace {

using namespace std::chrono_literals;
using qvtest::InstalledProgram;
using qvtest::PtyTerminal;

constexpr const char* kConfigLabel = "Player Config:";

struct CharsetCase {
    const char* what;
    const char* left;  // what the player printed last, in printf's notation
    const char* term;  // xterm's sgr0 selects ASCII in G0 too, screen's does not
};
void PrintTo(const CharsetCase& c, std::ostream* os) { *os << c.what; }

class CharsetE2E : public ::testing::TestWithParam<CharsetCase> {};

// In the line-drawing set the window's small letters would be drawn as line pieces.
TEST_P(CharsetE2E, TheWindowComesBackInPlainLetters) {
    InstalledProgram p;
    p.touch("SONG.MOD");
    p.useRecordingSet(std::string("printf '") + GetParam().left + "'\n");
    qvtest::PtyOptions o = p.options();
    o.env.push_back(std::string("TERM=") + GetParam().term);
    PtyTerminal t(o);
    ASSERT_TRUE(t.waitFor(kConfigLabel, 20s)) << t.screenText();
    t.press(tk::Key::Enter);
    ASSERT_TRUE(p.waitForRuns(1, 20s));
    ASSERT_TRUE(t.waitUntil([&] { return t.altScreen(); }, 20s)) << t.screenText();
    ASSERT_TRUE(t.settle(300ms, 20s));
    EXPECT_TRUE(t.contains(kConfigLabel)) << t.screenText();
    EXPECT_TRUE(t.contains("SONG.MOD")) << t.screenText();
}

INSTANTIATE_TEST_SUITE_P(Sets, CharsetE2E,
                         ::testing::Values(CharsetCase{"line drawing in G0", "\\033(0", "xterm-256color"},
                                           CharsetCase{"line drawing in G0 under screen", "\\033(0", "screen"},
                                           CharsetCase{"line drawing in G1, shifted out", "\\033)0\\016",
                                                       "xterm-256color"}),
                         qvtest::NamedByWhat());

enum class Where { MainWindow, AboutBox };

struct RepaintCase {
    const char* what;
    Where where;
};
void PrintTo(const RepaintCase& c, std::ostream* os) { *os << c.what; }

class CtrlLE2E : public ::testing::TestWithParam<RepaintCase> {};

TEST_P(CtrlLE2E, RedrawsTheWholeScreen) {
    InstalledProgram p;
    p.touch("SONG.MOD");
    p.useRecordingSet();
    PtyTerminal t(p.options());
    ASSERT_TRUE(t.waitFor("SONG.MOD", 20s)) << t.screenText();
    if (GetParam().where == Where::AboutBox) {
        t.alt('a');
        ASSERT_TRUE(t.waitFor("About Quorvane v1.40", 20s)) << t.screenText();
    }
    ASSERT_TRUE(t.settle(300ms, 20s));
    const std::string window = t.screenText();

    t.writeFromElsewhere("\x1b[3;5Hstray text\x1b[12;30Hmore stray text\r\nand more");
    ASSERT_TRUE(t.waitFor("more stray text", 20s)) << t.screenText();
    t.ctrl('l');
    EXPECT_TRUE(t.waitUntil([&] { return t.screenText() == window; }, 5s)) << t.screenText();
}

INSTANTIATE_TEST_SUITE_P(Windows, CtrlLE2E,
                         ::testing::Values(RepaintCase{"in the main window", Where::MainWindow},
                                           RepaintCase{"in the About box", Where::AboutBox}),
                         qvtest::NamedByWhat());

}  // namespace
