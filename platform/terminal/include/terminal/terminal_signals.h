#pragma once
// Signals for the terminal in use (one per process). SIGINT, SIGQUIT, SIGTERM and SIGHUP put the
// terminal back as the shell had it (the restore sequence: mouse off, colours reset, cursor
// shown, normal screen; and the shell's tty mode) and then end the process by the signal's
// default action. SIGWINCH is noted and makes wakeFd() readable. While the terminal is handed to
// a child process it is left alone. The handlers make async-signal-safe calls only.
#include <signal.h>
#include <termios.h>

#include <string_view>

namespace term {

class TerminalSignals {
public:
    TerminalSignals(int ttyFd, const termios& shellMode);
    ~TerminalSignals();  // the earlier handlers back
    TerminalSignals(const TerminalSignals&) = delete;
    TerminalSignals& operator=(const TerminalSignals&) = delete;

    void setRestoreSequence(std::string_view bytes);
    void setSuspended(bool suspended);

    int wakeFd() const;
    // Whether a SIGWINCH came since the last call; empties the wake pipe.
    bool takeResize();

private:
    struct sigaction old_[5];  // one per handled signal
};

}  // namespace term
