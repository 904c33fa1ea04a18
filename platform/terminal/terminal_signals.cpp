#include "terminal_signals.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <stdexcept>

#include "msdos/full_write.h"

namespace term {

namespace {

constexpr int kSignals[] = {SIGINT, SIGQUIT, SIGTERM, SIGHUP, SIGWINCH, SIGTSTP, SIGCONT};

// What the handlers need, set up before they are installed.
int gTty = -1;
termios gShellMode{};
char gRestore[256];
std::size_t gRestoreLength = 0;
int gWake[2] = {-1, -1};
volatile sig_atomic_t gSuspended = 0;
volatile sig_atomic_t gResized = 0;
volatile sig_atomic_t gStopAsked = 0;
volatile sig_atomic_t gContinued = 0;
volatile sig_atomic_t gInterrupted = 0;
bool gInstalled = false;

void wake() {
    // The pipe is non-blocking: when it is full, a wake-up is waiting already.
    [[maybe_unused]] const ssize_t woke = write(gWake[1], "w", 1);
}

// Ctrl+C while the terminal is handed away with no child running (a pause between players) is
// the user's way out of what the program is doing then, not out of the program.
void onEnd(int sig) {
    if (sig == SIGINT && gSuspended) {
        gInterrupted = 1;
        const int saved = errno;
        wake();
        errno = saved;
        return;
    }
    if (!gSuspended) {
        msdos::writeFully(gTty, std::string_view(gRestore, gRestoreLength));
        tcsetattr(gTty, TCSANOW, &gShellMode);
    }
    signal(sig, SIG_DFL);
    raise(sig);  // delivered when this handler returns
}

void onNoted(int sig) {
    const int saved = errno;
    if (sig == SIGWINCH) gResized = 1;
    if (sig == SIGCONT) gContinued = 1;
    if (sig == SIGTSTP && gSuspended) {
        TerminalSignals::stopHere();  // the terminal is the shell's already
    } else if (sig == SIGTSTP) {
        gStopAsked = 1;
    }
    wake();
    errno = saved;
}

bool noted(int sig) { return sig == SIGWINCH || sig == SIGTSTP || sig == SIGCONT; }

// Blocks the handled signals for the lifetime of the object.
class SignalsBlocked {
public:
    SignalsBlocked() {
        sigset_t set;
        sigemptyset(&set);
        for (int s : kSignals) sigaddset(&set, s);
        sigprocmask(SIG_BLOCK, &set, &old_);
    }
    ~SignalsBlocked() { sigprocmask(SIG_SETMASK, &old_, nullptr); }

private:
    sigset_t old_;
};

}  // namespace

TerminalSignals::TerminalSignals(int ttyFd, const termios& shellMode) {
    static_assert(sizeof old_ / sizeof old_[0] == std::size(kSignals));
    if (gInstalled) throw std::logic_error("only one terminal can be in use at a time");
    if (pipe2(gWake, O_CLOEXEC | O_NONBLOCK) != 0) throw std::runtime_error("cannot make a pipe");
    gTty = ttyFd;
    gShellMode = shellMode;
    gRestoreLength = 0;
    gSuspended = 0;
    gResized = 0;
    gStopAsked = 0;
    gContinued = 0;
    gInterrupted = 0;
    gInstalled = true;
    for (std::size_t i = 0; i < std::size(kSignals); ++i) {
        struct sigaction sa {};
        sa.sa_handler = noted(kSignals[i]) ? onNoted : onEnd;
        sa.sa_flags = noted(kSignals[i]) ? SA_RESTART : 0;
        sigemptyset(&sa.sa_mask);
        sigaction(kSignals[i], &sa, &old_[i]);
    }
}

TerminalSignals::~TerminalSignals() {
    // The old handlers return before the pipe closes; otherwise a late signal would write to a
    // closed or reused descriptor.
    for (std::size_t i = 0; i < std::size(kSignals); ++i) sigaction(kSignals[i], &old_[i], nullptr);
    close(gWake[0]);
    close(gWake[1]);
    gWake[0] = gWake[1] = -1;
    gInstalled = false;
}

void TerminalSignals::setRestoreSequence(std::string_view bytes) {
    // A signal during the copy would make onEnd send a half-changed sequence.
    SignalsBlocked blocked;
    gRestoreLength = std::min(bytes.size(), sizeof gRestore);
    std::memcpy(gRestore, bytes.data(), gRestoreLength);
}

void TerminalSignals::setSuspended(bool suspended) {
    gInterrupted = 0;
    gSuspended = suspended ? 1 : 0;
}

bool TerminalSignals::takeInterrupt() {
    const bool came = gInterrupted != 0;
    gInterrupted = 0;
    return came;
}

int TerminalSignals::wakeFd() const { return gWake[0]; }

TerminalSignals::Noted TerminalSignals::take() {
    // Emptied before the flags are read: the other way round, the byte of a signal arriving in
    // between would be swallowed and its flag would wait without a wake-up.
    char buf[64];
    while (read(gWake[0], buf, sizeof buf) > 0) {
    }
    Noted n;
    n.resized = gResized != 0;
    n.stopAsked = gStopAsked != 0;
    n.continued = gContinued != 0;
    gResized = 0;
    gStopAsked = 0;
    gContinued = 0;
    return n;
}

// The default action, taken for this one signal with our handler put back afterwards. In a
// process group that no one can continue (orphaned), the kernel discards it and we go on.
void TerminalSignals::stopHere() {
    struct sigaction byDefault {}, ours {};
    byDefault.sa_handler = SIG_DFL;
    sigemptyset(&byDefault.sa_mask);
    sigaction(SIGTSTP, &byDefault, &ours);
    sigset_t only, before;
    sigemptyset(&only);
    sigaddset(&only, SIGTSTP);
    // Inside onNoted SIGTSTP is blocked; once unblocked, raise stops the process at once, and
    // after SIGCONT execution goes on from there.
    sigprocmask(SIG_UNBLOCK, &only, &before);
    raise(SIGTSTP);
    sigprocmask(SIG_SETMASK, &before, nullptr);
    sigaction(SIGTSTP, &ours, nullptr);
}

}  // namespace term
