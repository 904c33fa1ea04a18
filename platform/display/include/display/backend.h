#pragma once
// What the toolkit needs of a display: a cell screen out, events in, and the console outside the
// windows (clear, print a line, poll a key, the bell, handing the terminal to a child process).
#include <chrono>
#include <optional>
#include <string_view>

#include "display/cell_screen.h"
#include "display/input_event.h"

namespace tk {

class Backend {
public:
    virtual ~Backend() = default;

    // The terminal's size in cells, for a screen that fills it.
    virtual ScreenSize terminalSize() const { return {}; }

    // Shows the screen; only what changed since the last present needs sending. A screen smaller
    // than the terminal is shown centred.
    virtual void present(const CellScreen& screen) = 0;

    // The next event; waits at most timeout (negative: no limit). nullopt on timeout.
    virtual std::optional<InputEvent> nextEvent(std::chrono::milliseconds timeout) = 0;
    // Whether an event has come that nextEvent has not given yet; never waits.
    virtual bool eventWaiting() = 0;

    virtual void bell() = 0;

    // The terminal may show something other than the last screen (another program wrote to it):
    // the next present sends everything.
    virtual void repaint() = 0;

    // The console outside the windows.
    virtual void clearConsole() = 0;                      // clear, cursor top left
    virtual void printLine(std::string_view cp850) = 0;   // at the cursor, then a line break
    virtual std::optional<KeyEvent> pollKey() = 0;        // never waits; takes one key
    virtual void suspend() = 0;                           // the terminal to a child process
    virtual void resume() = 0;                            // back; the next present is full
    // Holds the console in view until a key, which it takes. With the windows up, the terminal's
    // own screen is shown as the last child process left it (before any, as the program found
    // it), and after the key the windows again, unchanged. While suspended the console is in
    // view already: it waits for a key typed from now on, not one typed to the child.
    virtual void holdConsole() = 0;
    // Ctrl+C was pressed since the last suspend (or the last call), while the terminal was handed
    // away and no child ran, say in a pause between two players: true once for it. Pressed while
    // the windows are up, it ends the program instead.
    virtual bool takeInterrupt() = 0;

    // A descriptor besides the input to wait on (-1: none): while it is readable, nextEvent
    // gives a Ready event. Not watched while the terminal is suspended. A backend that has no
    // descriptors of its own to wait on ignores it, and its user scripts Ready events.
    virtual void watch(int fd) { (void)fd; }
};

}  // namespace tk
