// The program is asked to end (SIGTERM, SIGHUP) while a player or the DOS shell has the terminal:
// the child's processes end first, the shell's start-up file goes, the terminal is put back as
// the shell had it, and the program ends with the signal's status.
#include <gtest/gtest.h>

#include <csignal>
#include <ostream>

#include "installed_program.h"
#include "support/case_name.h"

namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;
using qvtest::InstalledProgram;
using qvtest::PtyTerminal;

enum class Child { Player, Shell };

struct EndCase {
    const char* what;
    Child child;
    int signal;
};
void PrintTo(const EndCase& c, std::ostream* os) { *os << c.what; }

class EndDuringRunE2E : public ::testing::TestWithParam<EndCase> {};

TEST_P(EndDuringRunE2E, EndsTheChildsProcessesRemovesItsFilesAndGivesTheTerminalBack) {
    const EndCase& c = GetParam();
    InstalledProgram p;
    p.touch("SONG.MOD");
    const fs::path tmp = p.dir() / "tmp", childPid = p.dir() / "child.pid", helperPid = p.dir() / "helper.pid";
    fs::create_directories(tmp);
    // The player and a process of its own, both waiting long.
    p.useRecordingSet("sleep 60 &\n" + qvtest::writePid("$!", helperPid) +
                      qvtest::writePid("$$", childPid) + "wait\n");
    // Started from a shell that stays, as a user's does: when the program ends, the terminal's
    // session goes on and no hang-up ends what the program left behind. The shell notes the
    // program's status.
    const fs::path status = p.dir() / "status";
    qvtest::PtyOptions o = p.options();
    o.argv = {"/bin/sh", "-c", "\"$0\"; echo $? > \"$1\"; exec sleep 60", p.program().string(), status.string()};
    o.env.push_back("TMPDIR=" + tmp.string());
    o.env.push_back("SHELL=/bin/sh");
    o.env.push_back("HOME=" + p.dir().string());
    PtyTerminal t(o);
    ASSERT_TRUE(t.waitFor("SONG.MOD", 20s)) << t.screenText();
    if (c.child == Child::Player) {
        t.press(tk::Key::Enter);
    } else {
        t.alt('o');
        ASSERT_TRUE(t.waitUntil([&] { return !t.altScreen() && t.cursorRow() > 0 && t.cursorCol() > 0; }, 20s))
            << t.screenText();
        ASSERT_FALSE(fs::is_empty(tmp)) << "the shell has no start-up file of ours";
        // The shell's pid, then a command it waits for, in a process group of its own.
        t.type(qvtest::writePid("$$", childPid));
        std::string job = qvtest::writePid("\\$\\$", helperPid);
        job.pop_back();
        t.type("sh -c \"" + job + " && exec sleep 60\"\r");
    }
    ASSERT_TRUE(t.waitUntil([&] { return qvtest::readPid(helperPid) > 0 && qvtest::readPid(childPid) > 0; }, 20s))
        << t.screenText();

    ASSERT_EQ(kill(qvtest::childOf(t.pid()), c.signal), 0);
    ASSERT_TRUE(t.waitUntil([&] { return !qvtest::fileText(status).empty(); }, 10s)) << t.screenText();
    EXPECT_EQ(std::stoi(qvtest::fileText(status)), 128 + c.signal);
    for (const auto& file : {childPid, helperPid}) {
        EXPECT_TRUE(t.waitUntil([&] { return qvtest::processGone(qvtest::readPid(file)); }, 5s))
            << file << " still runs";
    }
    EXPECT_TRUE(fs::is_empty(tmp)) << "the shell's start-up file is left in TMPDIR";
    EXPECT_EQ(t.unrestored(), "");
}

INSTANTIATE_TEST_SUITE_P(
    Signals, EndDuringRunE2E,
    ::testing::Values(EndCase{"SIGTERM while a player runs", Child::Player, SIGTERM},
                      EndCase{"SIGHUP while a player runs", Child::Player, SIGHUP},
                      EndCase{"SIGTERM in the DOS shell", Child::Shell, SIGTERM},
                      EndCase{"SIGHUP in the DOS shell", Child::Shell, SIGHUP}),
    qvtest::NamedByWhat());

}  // namespace
