#include "backend_child.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>
#include <thread>

#include "support/event_text.h"
#include "terminal/terminal_backend.h"

namespace backendchild {

namespace {

using std::chrono::milliseconds;

void show(term::TerminalBackend& b, tk::CellScreen& screen, const std::string& status) {
    screen.fill(0, 0, 1, tk::kCols, tk::Cell{' ', 7, 0});
    screen.put(0, 0, status, 7, 0);
    b.present(screen);
}

tk::KeyEvent waitForKey(term::TerminalBackend& b) {
    for (;;) {
        if (std::optional<tk::KeyEvent> k = b.pollKey()) return *k;
        std::this_thread::sleep_for(milliseconds(20));
    }
}

// 'c' changes the screen while the terminal is the console's (a JukeBox song ends and the next
// is shown); 'r' resumes.
void consoleRound(term::TerminalBackend& b, tk::CellScreen& screen) {
    b.suspend();
    b.clearConsole();
    b.printLine("suspended \x82");
    for (;;) {
        const tk::KeyEvent k = waitForKey(b);
        b.printLine("got " + qvtest::keyText(k));
        if (k.key == tk::Key::Char && k.ch == 'c') {
            screen.put(3, 0, "changed while away", 0, 9);
            b.present(screen);
        }
        if (k.key == tk::Key::Char && k.ch == 'r') break;
    }
    b.resume();
}

// Leaves the tty raw, and the terminal inserting characters, scrolling rows 3-10 only and
// placing the cursor within them.
void carelessChild(term::TerminalBackend& b) {
    b.suspend();
    if (std::system("stty raw -echo; printf '\\033[4h\\033[3;10r\\033[?6h'") != 0) std::fputs("stty failed\n", stderr);
    b.resume();
}

void heldConsole(term::TerminalBackend& b) {
    b.suspend();
    b.clearConsole();
    b.printLine("held");
    b.holdConsole();
    b.resume();
}

// Leaves the terminal non-blocking, as some players do, and shows whether it still is once the
// terminal is taken back.
void nonBlockingChild(term::TerminalBackend& b, tk::CellScreen& screen) {
    b.suspend();
    fcntl(STDOUT_FILENO, F_SETFL, fcntl(STDOUT_FILENO, F_GETFL) | O_NONBLOCK);
    b.resume();
    const bool left = (fcntl(STDIN_FILENO, F_GETFL) & O_NONBLOCK) != 0 || (fcntl(STDOUT_FILENO, F_GETFL) & O_NONBLOCK) != 0;
    screen.put(3, 0, left ? "left non-blocking" : "blocking again", 0, 9);
}

// Acts on a key; false for F10.
bool act(term::TerminalBackend& b, tk::CellScreen& screen, const tk::InputEvent& e) {
    if (e.type != tk::InputEvent::Type::Key) return true;
    if (e.key.key == tk::Key::Char && e.key.ctrl && e.key.ch == 12) b.repaint();  // as the toolkit does
    switch (e.key.key) {
        case tk::Key::F2: consoleRound(b, screen); break;
        case tk::Key::F3: b.bell(); break;
        case tk::Key::F8:
            for (int i = 0; i < 1000; ++i) b.bell();
            break;
        case tk::Key::F4:
            screen.cursorVisible = true;
            screen.cursorRow = 5;
            screen.cursorCol = 10;
            break;
        case tk::Key::F5: carelessChild(b); break;
        case tk::Key::F6: heldConsole(b); break;
        case tk::Key::F7: b.holdConsole(); break;
        case tk::Key::F9: nonBlockingChild(b, screen); break;
        case tk::Key::F10: return false;
        default: break;
    }
    return true;
}

// F11 shows on row 4 every event that came before it, and starts the list again.
void noteEvent(tk::CellScreen& screen, std::string& seen, const tk::InputEvent& e) {
    if (e.type != tk::InputEvent::Type::Key || e.key.key != tk::Key::F11) {
        seen += (seen.empty() ? "" : ", ") + qvtest::eventText(e);
        return;
    }
    screen.fill(4, 0, 1, tk::kCols, tk::Cell{' ', 7, 0});
    screen.put(4, 0, "seen: " + seen, 7, 0);
    seen.clear();
}

int run() {
    try {
        term::TerminalBackend b(kNotice);
        tk::CellScreen screen = sampleScreen();
        std::string seen;
        show(b, screen, "ready");
        for (;;) {
            const std::optional<tk::InputEvent> e = b.nextEvent(milliseconds(-1));
            if (!e) continue;
            if (!act(b, screen, *e)) break;
            noteEvent(screen, seen, *e);
            show(b, screen, "event: " + qvtest::eventText(*e));
        }
    } catch (const std::exception& ex) {
        std::printf("%s\n", ex.what());
        return 1;
    }
    return 0;
}

// Runs before main when this binary was started as the child; never returns then.
const bool kRanAsChild = [] {
    if (std::getenv(kBackendChildVariable) == nullptr) return false;
    const int status = run();
    std::fflush(stdout);
    _exit(status);
}();

}  // namespace

tk::CellScreen sampleScreen() {
    tk::CellScreen s;
    s.put(1, 0, "\xda\xc4\xc4\xbf", 15, 1);
    s.put(2, 0, "\x01\x18\x7f\x82", 14, 4);
    s.put(3, 0, "x", 0, 9);
    const std::string dense(tk::kCols, 'm');
    for (int r = 5; r <= 22; ++r) s.put(r, 0, dense, 0, 3);
    s.put(24, 0, "bottom", tk::kTerminalDefault, tk::kTerminalDefault);
    return s;
}

}  // namespace backendchild
