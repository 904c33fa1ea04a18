#pragma once
// This process's signals while a child owns the terminal (one run at a time). Ctrl+C, Ctrl+\ and
// Ctrl+Z are the child's: they are ignored here. SIGCHLD, SIGTERM and SIGHUP are held back and
// taken only inside wait(), so none can slip in between a look at the child and the wait for the
// next change: the child stopped or ended, or this process is asked to end, which it does only
// after ending the child. A terminal on standard input that hangs up (the window was closed and
// no SIGHUP came, as under setsid) counts as SIGHUP. Everything is put back by restore().
#include <signal.h>

#include <array>
#include <chrono>

namespace msdos {

class RunSignals {
public:
    RunSignals();
    ~RunSignals() { restore(); }
    RunSignals(const RunSignals&) = delete;
    RunSignals& operator=(const RunSignals&) = delete;

    // Sleeps until one of the held-back signals comes or the terminal hangs up, at most timeout
    // (negative: no limit).
    void wait(std::chrono::milliseconds timeout);
    // SIGTERM or SIGHUP (the terminal's hang-up too); 0 while neither came. Kept after restore().
    int endRequest() const;

    void restore();

private:
    static constexpr std::size_t kHandled = 6;  // ignored and held-back signals
    std::array<struct sigaction, kHandled> old_{};
    sigset_t oldMask_{};
    bool watchTerminal_ = false;
    bool restored_ = false;
};

}  // namespace msdos
