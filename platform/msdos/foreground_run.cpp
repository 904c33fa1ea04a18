#include "msdos/foreground_run.h"

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <optional>

#include "msdos/host_error.h"
#include "msdos/process_end.h"
#include "msdos/result.h"
#include "run_signals.h"
#include "stopped_group.h"

extern char** environ;

namespace msdos {

namespace {

using Clock = std::chrono::steady_clock;
using Ms = std::chrono::milliseconds;
using namespace std::chrono_literals;

// A child that stops again this soon after being continued would stop for ever.
constexpr auto kStopsAgainAtOnce = 1s;
// How often the child's group is looked through for a stopped process below the child; well
// within kStopsAgainAtOnce, so that one stopping again at once is seen to.
constexpr auto kLookForStops = 250ms;
// How long the child's processes have to end on SIGTERM before SIGKILL.
constexpr auto kTermGrace = 2s;

std::vector<char*> pointers(const std::vector<std::string>& texts) {
    std::vector<char*> out;
    for (const auto& t : texts) out.push_back(const_cast<char*>(t.c_str()));
    out.push_back(nullptr);
    return out;
}

// Standard input is this process's controlling terminal and our group is in its foreground.
bool ownsTerminal() { return isatty(STDIN_FILENO) && tcgetpgrp(STDIN_FILENO) == getpgrp(); }

// The child leads a process group of its own, so that all it starts is continued or ended
// together without touching this process, and that group gets the terminal's foreground when we
// have it: Ctrl+C and Ctrl+Z reach the player, not us. The terminal signals (and SIGPIPE, in
// case a caller ignores it) are at their defaults and no signal is blocked.
Result<pid_t, HostError> spawn(const std::vector<std::string>& argv, const std::vector<std::string>& env,
                               bool foreground) {
    posix_spawnattr_t attr;
    posix_spawnattr_init(&attr);
    sigset_t defaults, none;
    sigemptyset(&defaults);
    sigemptyset(&none);
    for (int sig : {SIGINT, SIGQUIT, SIGTSTP, SIGPIPE}) sigaddset(&defaults, sig);
    posix_spawnattr_setsigdefault(&attr, &defaults);
    posix_spawnattr_setsigmask(&attr, &none);
    posix_spawnattr_setpgroup(&attr, 0);
    posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETPGROUP);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (foreground) posix_spawn_file_actions_addtcsetpgrp_np(&actions, STDIN_FILENO);
    auto args = pointers(argv);
    auto envp = pointers(env);
    pid_t pid = 0;
    const int err = posix_spawnp(&pid, args[0], &actions, &attr, args.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attr);
    if (err) return hostError(err);
    return pid;
}

// A process group is asked to end, as a closed terminal asks it: SIGHUP (an interactive shell
// ends on nothing else, and passes it on to its jobs), SIGTERM, and SIGCONT, since a stopped
// process acts on neither until continued.
void askToEnd(pid_t group) {
    for (int sig : {SIGHUP, SIGTERM, SIGCONT}) killpg(group, sig);
}

// The child's group and the job of its own that has the terminal (a command an interactive shell
// runs) are asked to end; SIGKILL goes to the child's group once the child has ended or the grace
// time is over. The child is reaped only after that, so that its group's number cannot pass to
// another group meanwhile.
int endGroup(pid_t pid, RunSignals& signals) {
    const pid_t job = tcgetpgrp(STDIN_FILENO);
    if (job > 0 && job != pid && job != getpgrp()) askToEnd(job);
    askToEnd(pid);
    const auto until = Clock::now() + kTermGrace;
    while (Clock::now() < until) {
        siginfo_t info{};
        if (waitid(P_PID, static_cast<id_t>(pid), &info, WEXITED | WNOHANG | WNOWAIT) != 0 || info.si_pid == pid) break;
        signals.wait(std::chrono::ceil<Ms>(until - Clock::now()));
    }
    killpg(pid, SIGKILL);
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    return status;
}

// Waits until the child has ended and returns its status. A stopped process of its group is
// continued (Ctrl+Z, or a stop of its own: the program waits for it, so it has to go on), and
// ended when it stops again at once; a request to end this process ends the child first. The
// child's own stops are reported; those of the processes it started are looked for, since a
// shell waiting for its command is not told of them and would wait for ever.
int waitForChild(pid_t pid, const std::string& name, RunSignals& signals, RunOutcome& out) {
    std::optional<Clock::time_point> continued;
    for (;;) {
        int status = 0;
        const pid_t changed = waitpid(pid, &status, WNOHANG | WUNTRACED);
        if (changed < 0 && errno != EINTR) return 0;
        if (changed == pid && !WIFSTOPPED(status)) return status;
        const bool stopped = changed == pid || anyStoppedIn(pid);
        if (stopped && continued && Clock::now() - *continued < kStopsAgainAtOnce) {
            out.ended = true;
            out.reason = name + " stopped itself again as soon as it was continued, and was ended";
            return endGroup(pid, signals);
        }
        if (stopped) {
            killpg(pid, SIGCONT);
            continued = Clock::now();
        } else if (signals.endRequest() != 0) {
            return endGroup(pid, signals);
        }
        signals.wait(kLookForStops);
    }
}

// Ctrl+C ended it: the shell itself died of SIGINT, or reported that its command did.
bool endedByCtrlC(int status) {
    return (WIFSIGNALED(status) && WTERMSIG(status) == SIGINT) ||
           (WIFEXITED(status) && WEXITSTATUS(status) == 128 + SIGINT);
}

std::optional<termios> terminalMode() {
    termios mode{};
    if (!isatty(STDIN_FILENO) || tcgetattr(STDIN_FILENO, &mode) != 0) return std::nullopt;
    return mode;
}

// The foreground back from the child's group (gone, or stopped), and our tty mode. A process
// outside the foreground that does either is stopped by SIGTTOU, so that is held off meanwhile.
void takeTerminalBack(bool foreground, const std::optional<termios>& mode) {
    sigset_t ttou, before;
    sigemptyset(&ttou);
    sigaddset(&ttou, SIGTTOU);
    sigprocmask(SIG_BLOCK, &ttou, &before);
    if (foreground) tcsetpgrp(STDIN_FILENO, getpgrp());
    if (mode) tcsetattr(STDIN_FILENO, TCSANOW, &*mode);
    sigprocmask(SIG_SETMASK, &before, nullptr);
}

}  // namespace

std::vector<std::string> currentEnvironment() {
    std::vector<std::string> env;
    for (char** e = environ; e && *e; ++e) env.emplace_back(*e);
    return env;
}

// Asked to end during the run: once the child is gone the process ends with the signal's status,
// by unwinding, so that temporary files go and main puts the terminal back.
RunOutcome runInForeground(const std::vector<std::string>& argv, const std::vector<std::string>& env) {
    const auto mode = terminalMode();
    const bool foreground = ownsTerminal();
    RunSignals signals;
    RunOutcome out;
    out.exitStatus.reset();
    if (const auto child = spawn(argv, env, foreground); !child) {
        out.started = false;
        out.reason = argv[0] + ": " + child.error().reason;
    } else {
        const int status = waitForChild(*child, argv[0], signals, out);
        out.interrupted = endedByCtrlC(status);
        if (WIFEXITED(status) && !out.ended) out.exitStatus = WEXITSTATUS(status);
    }
    signals.restore();
    takeTerminalBack(foreground, mode);
    if (const int sig = signals.endRequest()) endProcess(128 + sig);
    return out;
}

}  // namespace msdos
