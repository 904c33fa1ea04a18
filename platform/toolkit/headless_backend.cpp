/*
 * Plays the terminal without one: input comes from scripted queues, and what the program presents
 * or prints is kept for inspection. The calls that script keys and mouse actions append to events,
 * which nextEvent empties from the front. Console keys wait in a queue of their own, read by
 * pollKey and holdConsole.
 */
#include "toolkit/headless_backend.h"

#include "msdos/clock.h"
#include "msdos/cp850.h"

namespace tk {

void HeadlessBackend::present(const CellScreen& s) {
    screen = s;
    ++presents;
}

// A wait with nothing scripted passes on the program's clock, so that what is due after it (the
// repeat of a held mouse button) comes as it would on a terminal.
std::optional<InputEvent> HeadlessBackend::nextEvent(std::chrono::milliseconds timeout) {
    // onIdle may script more input, hence the second test for an empty queue.
    if (events.empty() && onIdle) onIdle();
    if (events.empty()) {
        // A negative timeout waits without limit, which with an empty script would never end, so
        // it throws; a timeout of 50 ms sleeps on the clock and returns nothing.
        if (timeout.count() < 0) throw InputExhausted();
        clock_.sleep(timeout);
        return std::nullopt;
    }
    InputEvent e = events.front();
    events.pop_front();
    // The size changes when the event is taken, not when it is scripted, so events queued earlier
    // still meet the old size.
    if (e.type == InputEvent::Type::Resize) terminal = {e.rows, e.cols};
    return e;
}

void HeadlessBackend::clearConsole() { ++clears; }

void HeadlessBackend::printLine(std::string_view cp850) { console.emplace_back(cp850); }

std::optional<KeyEvent> HeadlessBackend::pollKey() {
    if (consoleKeys.empty()) return std::nullopt;
    KeyEvent k = consoleKeys.front();
    consoleKeys.pop_front();
    return k;
}

void HeadlessBackend::holdConsole() {
    if (consoleKeys.empty()) throw InputExhausted();
    consoleKeys.pop_front();
    // Records how many lines were printed by then and whether a suspend was still open: 2 suspends
    // and 1 resume give true.
    holds.push_back({console.size(), suspends > resumes});
}

void HeadlessBackend::key(Key k, bool alt, bool shift) {
    InputEvent e;
    e.key.key = k;
    e.key.alt = alt;
    e.key.shift = shift;
    events.push_back(e);
}

void HeadlessBackend::alt(char letter) {
    InputEvent e;
    e.key.key = Key::Char;
    e.key.ch = static_cast<std::uint8_t>(letter);
    e.key.alt = true;
    events.push_back(e);
}

void HeadlessBackend::type(std::string_view cp850) {
    for (char c : cp850) {
        InputEvent e;
        e.key.key = Key::Char;
        // Where char is signed, CP850 codes above 127 are negative; the cast restores the byte,
        // -124 becoming 132.
        e.key.ch = static_cast<std::uint8_t>(c);
        events.push_back(e);
    }
}

namespace {
InputEvent mouse(MouseEvent::Action a, int row, int col) {
    InputEvent e;
    e.type = InputEvent::Type::Mouse;
    e.mouse.action = a;
    e.mouse.row = row;
    e.mouse.col = col;
    return e;
}
}  // namespace

void HeadlessBackend::click(int row, int col) {
    press(row, col);
    release(row, col);
}

void HeadlessBackend::press(int row, int col) { events.push_back(mouse(MouseEvent::Action::Press, row, col)); }

void HeadlessBackend::release(int row, int col) {
    events.push_back(mouse(MouseEvent::Action::Release, row, col));
}

void HeadlessBackend::drag(int row, int col) { events.push_back(mouse(MouseEvent::Action::Drag, row, col)); }

void HeadlessBackend::wheel(int row, int col, bool up) {
    events.push_back(mouse(up ? MouseEvent::Action::WheelUp : MouseEvent::Action::WheelDown, row, col));
}

void HeadlessBackend::resize(int rows, int cols) {
    InputEvent e;
    e.type = InputEvent::Type::Resize;
    e.rows = rows;
    e.cols = cols;
    events.push_back(e);
}

std::string HeadlessBackend::rowUtf8(int row) const { return msdos::cp850ToUtf8(screen.rowText(row)); }

}  // namespace tk
