#include "run_signals.h"

#include <poll.h>
#include <unistd.h>

namespace msdos {

namespace {

constexpr std::array<int, 3> kIgnored = {SIGINT, SIGQUIT, SIGTSTP};
constexpr std::array<int, 3> kHeld = {SIGCHLD, SIGTERM, SIGHUP};

volatile sig_atomic_t gEndRequest = 0;

// SIGCHLD only has to end the wait.
void onHeld(int sig) {
    if (sig != SIGCHLD) gEndRequest = sig;
}

sigset_t heldSet() {
    sigset_t set;
    sigemptyset(&set);
    for (int sig : kHeld) sigaddset(&set, sig);
    return set;
}

struct sigaction action(void (*handler)(int)) {
    struct sigaction sa {};
    sa.sa_handler = handler;
    sigemptyset(&sa.sa_mask);
    return sa;
}

}  // namespace

RunSignals::RunSignals() {
    static_assert(kHandled == kIgnored.size() + kHeld.size());
    gEndRequest = 0;
    watchTerminal_ = isatty(STDIN_FILENO) != 0;
    const sigset_t held = heldSet();
    sigprocmask(SIG_BLOCK, &held, &oldMask_);
    std::size_t i = 0;
    const struct sigaction ignore = action(SIG_IGN), note = action(onHeld);
    for (int sig : kIgnored) sigaction(sig, &ignore, &old_[i++]);
    for (int sig : kHeld) sigaction(sig, &note, &old_[i++]);
}

void RunSignals::wait(std::chrono::milliseconds timeout) {
    sigset_t during = oldMask_;
    for (int sig : kHeld) sigdelset(&during, sig);
    const timespec limit{static_cast<time_t>(timeout.count() / 1000), static_cast<long>(timeout.count() % 1000) * 1000000};
    // Only the hang-up matters here: the child reads the terminal, not we.
    pollfd tty{STDIN_FILENO, 0, 0};
    const int n = ppoll(&tty, watchTerminal_ ? 1 : 0, timeout.count() < 0 ? nullptr : &limit, &during);
    if (n > 0 && (tty.revents & (POLLHUP | POLLERR | POLLNVAL)) != 0) {
        watchTerminal_ = false;  // a hung-up terminal stays so; watching it on would only spin
        if (gEndRequest == 0) gEndRequest = SIGHUP;
    }
}

int RunSignals::endRequest() const { return gEndRequest; }

// The held-back signals that are pending reach our handler first, so that none is lost.
void RunSignals::restore() {
    if (restored_) return;
    restored_ = true;
    sigprocmask(SIG_SETMASK, &oldMask_, nullptr);
    std::size_t i = 0;
    for (int sig : kIgnored) sigaction(sig, &old_[i++], nullptr);
    for (int sig : kHeld) sigaction(sig, &old_[i++], nullptr);
}

}  // namespace msdos
