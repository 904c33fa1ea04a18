// Stopped and continued from a job-control shell (bash in tmux, a real terminal): SIGTSTP gives
// the terminal back whole before the stop, and fg takes it back: modes, mouse and the whole
// window. SIGSTOP cannot be caught, so after it fg alone has to bring everything back.
#include <gtest/gtest.h>

#include <csignal>
#include <fstream>
#include <sstream>

#include "installed_program.h"
#include "support/tmux_session.h"

namespace {

using namespace std::chrono_literals;
using qvtest::InstalledProgram;
using qvtest::TmuxSession;

// The terminal's modes as tmux keeps them: alternate screen, mouse reports (the button-event
// mode 1002, which tmux keeps instead of 1000 when both are asked for, and 1006), application
// cursor keys and keypad.
constexpr const char* kModes =
    "#{alternate_on} #{mouse_button_flag} #{mouse_sgr_flag} #{keypad_cursor_flag} #{keypad_flag}";
// The program decodes cursor keys in either form, so it leaves the keypad modes as they are.
constexpr const char* kProgramModes = "1 1 1 0 0";
constexpr const char* kShellModes = "0 0 0 0 0";

bool isStopped(int pid) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    std::getline(stat, line);
    const std::size_t end = line.rfind(')');
    return end != std::string::npos && line.compare(end, 3, ") T") == 0;
}

// The tty is in the program's mode: no line editing by the terminal, no echo.
bool programTtyMode(const TmuxSession& s) {
    std::istringstream words(TmuxSession::output({"stty", "-a", "-F", s.tty()}));
    bool icanon = true, echo = true;
    for (std::string w; words >> w;) {
        if (w == "-icanon") icanon = false;
        if (w == "-echo") echo = false;
    }
    return !icanon && !echo;
}

bool shows(const TmuxSession& s, std::string_view text) { return s.screen().find(text) != std::string::npos; }

class JobControlE2E : public ::testing::Test {
protected:
    // The program started from the shell, its window up.
    int start() {
        p.touch("SONG.MOD");
        p.useRecordingSet();
        session.type("'" + p.program().string() + "'");
        session.enter();
        EXPECT_TRUE(session.waitUntil([&] { return shows(session, "SONG.MOD") && session.format(kModes) == kProgramModes; }, 20s))
            << session.screen() << session.format(kModes);
        return qvtest::childOf(session.shellPid());
    }

    // fg, and the window as it was: drawn whole, modes, mouse and tty mode back.
    void bringBack() {
        session.type("fg");
        session.enter();
        EXPECT_TRUE(session.waitUntil([&] {
            return session.format(kModes) == kProgramModes && shows(session, "SONG.MOD") &&
                   !shows(session, "Stopped") && !shows(session, "fg");
        }, 20s)) << session.screen() << session.format(kModes);
        EXPECT_TRUE(programTtyMode(session)) << TmuxSession::output({"stty", "-a", "-F", session.tty()});
    }

    InstalledProgram p;
    TmuxSession session{p.dir(), p.music(), {"PATH=" + p.bin().string() + ":/usr/bin:/bin", "PS1=$ ", "HOME=" + p.dir().string()}};
};

TEST_F(JobControlE2E, SIGTSTPGivesTheTerminalBackWholeAndFgTakesItBack) {
    if (!qvtest::tmuxInstalled()) return;
    const int program = start();
    ASSERT_GT(program, 0);
    kill(program, SIGTSTP);
    EXPECT_TRUE(session.waitUntil([&] { return isStopped(program) && session.format(kModes) == kShellModes; }, 20s))
        << session.screen() << session.format(kModes);
    bringBack();
    session.keys("M-x");
    EXPECT_TRUE(session.waitUntil([&] { return qvtest::childOf(session.shellPid()) == 0 && session.format(kModes) == kShellModes; }, 20s))
        << session.screen() << session.format(kModes);
}

TEST_F(JobControlE2E, AfterSIGSTOPFgRedrawsTheWindowAndPutsBackItsModes) {
    if (!qvtest::tmuxInstalled()) return;
    const int program = start();
    ASSERT_GT(program, 0);
    kill(program, SIGSTOP);
    // The shell's notice and prompt are written over the window.
    ASSERT_TRUE(session.waitUntil([&] { return isStopped(program) && shows(session, "Stopped"); }, 20s))
        << session.screen();
    bringBack();
}

}  // namespace
