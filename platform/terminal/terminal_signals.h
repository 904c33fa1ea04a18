#pragma once
// Signals for the terminal in use (one per process). SIGINT, SIGQUIT, SIGTERM and SIGHUP put the
// terminal back as the shell had it (the restore sequence: mouse off, colours reset, cursor
// shown, keypad off, normal screen; and the shell's tty mode) and then end the process by the
// signal's default action; but SIGINT while the terminal is handed away is only noted, for
// takeInterrupt(). SIGWINCH, SIGTSTP and SIGCONT are noted and make wakeFd() readable,
// so that the terminal is resized, handed back before a stop, or taken back after one, by the
// program's own thread rather than inside a handler that may have cut a drawing in two. While
// the terminal is handed to a child process it is left alone, and SIGTSTP stops the process at
// once. The handlers make async-signal-safe calls only.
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
    // Either way, a SIGINT noted before is forgotten.
    void setSuspended(bool suspended);
    // SIGINT came while suspended, since the last call; once for it.
    bool takeInterrupt();

    int wakeFd() const;

    // What came since the last call; empties the wake pipe.
    struct Noted {
        bool resized = false;
        bool stopAsked = false;  // SIGTSTP: give the terminal back, then stopHere()
        bool continued = false;  // SIGCONT: whoever stopped us may have changed the terminal
    };
    Noted take();

    // Stops the process as SIGTSTP's default action does; returns once it is continued.
    static void stopHere();

private:
    struct sigaction old_[7];  // one per handled signal
};

}  // namespace term
