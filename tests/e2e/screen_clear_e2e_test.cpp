// The terminal's own screen is cleared, cursor top left, whenever the program hands it over to
// what comes next: a player, the DOS shell, the JukeBox's songs, and the shell after Exit. The
// program is started from a shell whose screen is full of older text; none of it may show.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <ostream>

#include "installed_program.h"
#include "support/case_name.h"

namespace {

using namespace std::chrono_literals;
using qvtest::InstalledProgram;
using qvtest::PtyTerminal;

constexpr const char* kOldText = "older text";

// The program started by a shell that first fills the screen.
qvtest::PtyOptions startedOverOldText(const InstalledProgram& p) {
    qvtest::PtyOptions o = p.options();
    o.argv = {"/bin/sh", "-c", std::string("i=0; while [ $i -lt 30 ]; do echo \"") + kOldText +
                                   " $i\"; i=$((i+1)); done; exec \"$0\"",
              p.program().string()};
    return o;
}

// The normal screen with nothing on it but the given first line, the cursor on the line after
// it (top left when there is none).
bool clearedFor(const PtyTerminal& t, const std::string& firstLine = "") {
    if (t.altScreen() || t.contains(kOldText) || t.line(0) != firstLine) return false;
    return firstLine.empty() ? t.cursorRow() == 0 && t.cursorCol() == 0 : t.cursorRow() >= 1;
}

struct ClearCase {
    const char* what;
    std::function<void(PtyTerminal&)> leave;  // from the main window
    std::string firstLine;                    // what the next owner of the screen has shown
    bool playerRuns;                          // the player, waiting for the test, has the screen
};
void PrintTo(const ClearCase& c, std::ostream* os) { *os << c.what; }

class ScreenClearE2E : public ::testing::TestWithParam<ClearCase> {};

TEST_P(ScreenClearE2E, TheTerminalShowsNothingOlder) {
    const ClearCase& c = GetParam();
    InstalledProgram p;
    p.touch("SONG.MOD");
    const auto go = p.dir() / "go";
    p.useRecordingSet("while [ ! -e '" + go.string() + "' ]; do sleep 0.05; done\n");
    qvtest::PtyOptions o = startedOverOldText(p);
    o.env.push_back("SHELL=/bin/sh");
    o.env.push_back("PS1=");
    o.env.push_back("HOME=" + p.dir().string());
    PtyTerminal t(o);
    ASSERT_TRUE(t.waitFor("SONG.MOD", 20s)) << t.screenText();

    c.leave(t);
    if (c.playerRuns) {
        ASSERT_TRUE(p.waitForRuns(1, 20s)) << t.screenText();
    }
    EXPECT_TRUE(t.waitUntil([&] { return clearedFor(t, c.firstLine); }, 5s)) << t.screenText();
    std::filesystem::create_directories(go);
}

INSTANTIATE_TEST_SUITE_P(
    Moments, ScreenClearE2E,
    ::testing::Values(
        ClearCase{"a player run", [](PtyTerminal& t) { t.press(tk::Key::Enter); }, "", true},
        ClearCase{"the DOS shell", [](PtyTerminal& t) { t.alt('o'); }, "Type EXIT to return to Quorvane v1.40",
                  false},
        ClearCase{"the JukeBox's songs",
                  [](PtyTerminal& t) {
                      t.alt('q');
                      t.alt('j');
                      ASSERT_TRUE(t.waitFor("Quorvane 1.40 Jukebox", 20s)) << t.screenText();
                      t.alt('p');
                  },
                  "", true},
        ClearCase{"Exit",
                  [](PtyTerminal& t) {
                      t.alt('x');
                      ASSERT_EQ(t.waitExit(20s), 0) << t.screenText();
                  },
                  "", false}),
    qvtest::NamedByWhat());

}  // namespace
