#include "msdos/foreground_run.h"

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <optional>

extern char** environ;

namespace msdos {

namespace {

constexpr std::array<int, 3> kTerminalSignals = {SIGINT, SIGQUIT, SIGTSTP};

std::vector<char*> pointers(const std::vector<std::string>& texts) {
    std::vector<char*> out;
    for (const auto& t : texts) out.push_back(const_cast<char*>(t.c_str()));
    out.push_back(nullptr);
    return out;
}

// The child gets the terminal signals (and SIGPIPE, in case a caller ignores it) at their
// defaults and no blocked signals.
int spawn(const std::vector<std::string>& argv, const std::vector<std::string>& env, pid_t* pid) {
    posix_spawnattr_t attr;
    posix_spawnattr_init(&attr);
    sigset_t defaults, none;
    sigemptyset(&defaults);
    sigemptyset(&none);
    for (int sig : kTerminalSignals) sigaddset(&defaults, sig);
    sigaddset(&defaults, SIGPIPE);
    posix_spawnattr_setsigdefault(&attr, &defaults);
    posix_spawnattr_setsigmask(&attr, &none);
    posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);
    auto args = pointers(argv);
    auto envp = pointers(env);
    int err = posix_spawnp(pid, args[0], nullptr, &attr, args.data(), envp.data());
    posix_spawnattr_destroy(&attr);
    return err;
}

// Waits until the child has ended; its wait status, or nullopt when it cannot be waited for.
std::optional<int> waitForChild(pid_t pid) {
    int status = 0;
    while (true) {
        if (waitpid(pid, &status, WUNTRACED) < 0) {
            if (errno == EINTR) continue;
            return std::nullopt;
        }
        if (!WIFSTOPPED(status)) return status;
        // Ctrl+Z stops the whole foreground group, the player behind the shell too.
        killpg(getpgrp(), SIGCONT);
    }
}

// Ctrl+C ended it: the shell itself died of SIGINT, or reported that its command did, with
// 128 + SIGINT.
bool interruptedBy(int status) {
    return (WIFSIGNALED(status) && WTERMSIG(status) == SIGINT) ||
           (WIFEXITED(status) && WEXITSTATUS(status) == 128 + SIGINT);
}

std::optional<termios> terminalMode() {
    termios mode{};
    if (!isatty(STDIN_FILENO) || tcgetattr(STDIN_FILENO, &mode) != 0) return std::nullopt;
    return mode;
}

}  // namespace

std::vector<std::string> currentEnvironment() {
    std::vector<std::string> env;
    for (char** e = environ; e && *e; ++e) env.emplace_back(*e);
    return env;
}

ForegroundOutcome runInForeground(const std::vector<std::string>& argv, const std::vector<std::string>& env) {
    auto mode = terminalMode();
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    std::array<struct sigaction, kTerminalSignals.size()> old{};
    for (std::size_t i = 0; i < kTerminalSignals.size(); ++i) sigaction(kTerminalSignals[i], &ignore, &old[i]);
    ForegroundOutcome out;
    pid_t pid = 0;
    if (int err = spawn(argv, env, &pid)) {
        out.started = false;
        out.reason = argv[0] + ": " + std::strerror(err);
    } else if (auto status = waitForChild(pid)) {
        out.interrupted = interruptedBy(*status);
        if (WIFEXITED(*status)) out.exitStatus = WEXITSTATUS(*status);
    }
    for (std::size_t i = 0; i < kTerminalSignals.size(); ++i) sigaction(kTerminalSignals[i], &old[i], nullptr);
    if (mode) tcsetattr(STDIN_FILENO, TCSANOW, &*mode);
    return out;
}

}  // namespace msdos
