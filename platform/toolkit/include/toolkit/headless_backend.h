#pragma once
// A backend without a terminal, for tests: scripted events in, the last presented screen out,
// bells counted, console output recorded.
#include <deque>
#include <functional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "display/backend.h"

namespace msdos {
class Clock;
}

namespace tk {

// Thrown by nextEvent when the script has run out and onIdle added nothing: a test that expects
// the program to wait for input catches it.
struct InputExhausted : std::runtime_error {
    InputExhausted() : std::runtime_error("scripted input exhausted") {}
};

class HeadlessBackend : public Backend {
public:
    // A wait with nothing scripted passes on this clock: the one the application is given.
    explicit HeadlessBackend(msdos::Clock& clock) : clock_(clock) {}
    ScreenSize terminalSize() const override { return terminal; }
    void present(const CellScreen& screen) override;
    std::optional<InputEvent> nextEvent(std::chrono::milliseconds timeout) override;
    bool eventWaiting() override { return !events.empty(); }
    void bell() override { ++bells; }
    void repaint() override { ++repaints; }
    void clearConsole() override;
    void printLine(std::string_view cp850) override;
    std::optional<KeyEvent> pollKey() override;
    void suspend() override { ++suspends; }
    void resume() override { ++resumes; }
    // Takes the next of consoleKeys; throws InputExhausted when there is none, as a wait for a
    // key that never comes.
    void holdConsole() override;
    bool takeInterrupt() override { return std::exchange(interrupt, false); }

    // Script.
    void key(Key k, bool alt = false, bool shift = false);
    void alt(char letter);                 // Alt+letter
    void type(std::string_view cp850);     // one Char event per byte
    void click(int row, int col);          // press + release of the left button
    void press(int row, int col);          // the left button goes down ...
    void drag(int row, int col);           // ... the pointer moves with it held ...
    void release(int row, int col);        // ... and it goes up
    void wheel(int row, int col, bool up);
    void resize(int rows, int cols);  // the terminal takes the size as the event is taken
    void push(const InputEvent& e) { events.push_back(e); }
    // Keys that pollKey() will return (the keyboard outside the windows).
    std::deque<KeyEvent> consoleKeys;
    // What takeInterrupt() will answer next: Ctrl+C while the windows are suspended.
    bool interrupt = false;

    // Called when the event queue is empty; may push more events.
    std::function<void()> onIdle;

    ScreenSize terminal;  // 80 x 25 until a test or a resize says otherwise

    // Results.
    CellScreen screen;
    std::string rowUtf8(int row) const;
    int bells = 0, suspends = 0, resumes = 0, clears = 0, presents = 0, repaints = 0;
    // Each hold of the console: how many lines had been printed by then, and whether the terminal
    // was suspended (more suspends than resumes) or the windows were up.
    struct Hold {
        std::size_t lines = 0;
        bool suspended = false;
        bool operator==(const Hold&) const = default;
    };
    std::vector<Hold> holds;
    std::vector<std::string> console;  // printed lines (CP850)
    std::deque<InputEvent> events;

private:
    msdos::Clock& clock_;
};

}  // namespace tk
