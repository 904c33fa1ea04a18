#pragma once
// The toolkit's display on a real terminal, written from its terminfo description (ncurses'
// libtinfo; curses' own screen is not used, see TerminalPainter): the 80 x 25 cell screen drawn in
// the terminal's colours (centred in a larger terminal, a notice in a smaller one), keys and
// mouse read from the terminal and decoded by InputDecoder, and the console outside the windows.
//
// Construction takes over the terminal on standard input and output; it throws
// std::runtime_error with a message for the user when there is no usable terminal (TERM unset
// or "dumb", not a terminal, an unknown terminal type). The destructor, and SIGINT, SIGQUIT,
// SIGTERM and SIGHUP, give the terminal back as it was. One backend at a time per process.
#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "display/backend.h"

namespace term {

class TerminalBackend : public tk::Backend {
public:
    // smallTerminalNotice: CP850 text shown while the terminal is smaller than 80 x 24.
    explicit TerminalBackend(std::string smallTerminalNotice,
                            std::chrono::milliseconds escDelay = std::chrono::milliseconds(30));
    ~TerminalBackend() override;
    TerminalBackend(const TerminalBackend&) = delete;
    TerminalBackend& operator=(const TerminalBackend&) = delete;

    tk::ScreenSize terminalSize() const override;
    void present(const tk::CellScreen& screen) override;
    // Also returns a Resize event (with the terminal's new size) after the terminal was resized
    // and redrawn.
    std::optional<tk::InputEvent> nextEvent(std::chrono::milliseconds timeout) override;
    bool eventWaiting() override;
    // Rings with the next present, once for every bell asked for since the last one.
    void bell() override;
    // Also puts back the mouse modes and a plain character set.
    void repaint() override;

    // These work while the terminal is suspended too.
    void clearConsole() override;
    void printLine(std::string_view cp850) override;
    // Returns at once, except after a lone ESC byte, when it waits up to the ESC delay for the
    // rest of a key's sequence.
    std::optional<tk::KeyEvent> pollKey() override;
    // Gives the terminal to a child process: the shell's mode, normal screen, mouse off.
    void suspend() override;
    // Takes it back: the program's mode (undoing whatever a child left), mouse on; the next
    // present repaints everything.
    void resume() override;
    // While suspended, keys typed to the child before the call are dropped.
    void holdConsole() override;
    bool takeInterrupt() override;
    void watch(int fd) override;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace term
