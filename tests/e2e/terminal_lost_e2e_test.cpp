// The terminal goes away without a hang-up signal (the program was started under setsid, su -c
// or runuser, then the window was closed): the program ends as on SIGHUP, at once and without
// spinning, and a running player's processes end with it.
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <ostream>

#include "installed_program.h"
#include "support/case_name.h"

namespace {

using namespace std::chrono_literals;
using qvtest::InstalledProgram;
using qvtest::PtyTerminal;

constexpr const char* kAboutTitle = "About Quorvane v1.40";

enum class Where { MainWindow, AboutBox, PlayerRunning };

struct LostCase {
    const char* what;
    Where where;
};
void PrintTo(const LostCase& c, std::ostream* os) { *os << c.what; }

class TerminalLostE2E : public ::testing::TestWithParam<LostCase> {};

TEST_P(TerminalLostE2E, EndsTheProgramWithinASecondUsingAlmostNoProcessorTime) {
    InstalledProgram p;
    p.touch("SONG.MOD");
    // The player and a process of its own, both waiting long.
    const auto playerPid = p.dir() / "player.pid", helperPid = p.dir() / "helper.pid";
    p.useRecordingSet("sleep 60 &\n" + qvtest::writePid("$!", helperPid) +
                      qvtest::writePid("$$", playerPid) + "wait\n");
    qvtest::PtyOptions o = p.options();
    o.controllingTerminal = false;
    PtyTerminal t(o);
    ASSERT_TRUE(t.waitFor("SONG.MOD", 20s)) << t.screenText();
    if (GetParam().where == Where::AboutBox) {
        t.alt('a');
        ASSERT_TRUE(t.waitFor(kAboutTitle, 20s)) << t.screenText();
    }
    if (GetParam().where == Where::PlayerRunning) {
        t.press(tk::Key::Enter);
        ASSERT_TRUE(t.waitUntil([&] { return qvtest::readPid(playerPid) > 0; }, 20s)) << t.screenText();
    }
    ASSERT_TRUE(t.settle(300ms, 20s));
    const double cpuBefore = t.cpuSeconds();

    t.closeTerminal();
    EXPECT_EQ(t.waitExit(1s), 128 + SIGHUP);
    t.waitExit(20s);  // for the figures below when it did not end in time
    EXPECT_LT(t.cpuSeconds() - cpuBefore, 0.1);
    for (const auto& file : {playerPid, helperPid}) {
        const int pid = qvtest::readPid(file);
        if (pid > 0) {
            EXPECT_TRUE(qvtest::processGone(pid)) << file << " still runs";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Moments, TerminalLostE2E,
                         ::testing::Values(LostCase{"in the main window", Where::MainWindow},
                                           LostCase{"in the About box", Where::AboutBox},
                                           LostCase{"while a player runs", Where::PlayerRunning}),
                         qvtest::NamedByWhat());

}  // namespace
