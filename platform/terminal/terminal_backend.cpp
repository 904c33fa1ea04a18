#include "terminal/terminal_backend.h"

#include <fcntl.h>
#include <langinfo.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <clocale>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <stdexcept>

#include "msdos/full_write.h"
#include "msdos/process_end.h"
#include "noncanonical_mode.h"
#include "terminal/glyph_table.h"
#include "terminal/input_decoder.h"
#include "terminal/terminal_caps.h"
#include "terminal/terminal_painter.h"
#include "terminal_signals.h"
#include "tty_input.h"

namespace term {

namespace {

using Ms = std::chrono::milliseconds;

// xterm mouse reports: button presses and releases (1000) and the pointer's moves while a button
// is down (1002, for dragging a scroll bar's thumb), in the SGR form (1006) where the terminal
// knows it, else the X10 form.
constexpr std::string_view kMouseOn = "\x1b[?1000h\x1b[?1002h\x1b[?1006h";
constexpr std::string_view kMouseOff = "\x1b[?1006l\x1b[?1002l\x1b[?1000l";
// A child (or anything else that wrote to the terminal) may have left the line-drawing set in
// G0 or shifted out to G1, which some terminals then apply to our letters: ASCII in G0, shift
// in. Attributes are reset after it.
constexpr std::string_view kAsciiCharset = "\x1b(B\x0f";
constexpr std::uint8_t kCtrlL = 12;

Ms now() {
    return std::chrono::duration_cast<Ms>(std::chrono::steady_clock::now().time_since_epoch());
}

void writeOut(std::string_view s) { msdos::writeFully(STDOUT_FILENO, s); }

// A child may leave the terminal non-blocking (the flag belongs to the terminal's open file,
// which we share): the program's reads and writes expect it to block.
void makeBlocking() {
    for (int fd : {STDIN_FILENO, STDOUT_FILENO}) {
        const int flags = fcntl(fd, F_GETFL);
        if (flags >= 0 && (flags & O_NONBLOCK) != 0) fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    }
}

// Checks that there is a terminal to take over, sets the locale's character type from the
// environment (for the glyphs the terminal can show) and returns the shell's tty mode.
termios shellModeOfTerminal() {
    const char* type = std::getenv("TERM");
    if (type == nullptr || *type == '\0') {
        throw std::runtime_error("no terminal type: TERM is not set");
    }
    termios mode{};
    if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO) || tcgetattr(STDIN_FILENO, &mode) != 0) {
        throw std::runtime_error("standard input and output must be a terminal");
    }
    std::setlocale(LC_CTYPE, "");
    return mode;
}

// A type that cannot place the cursor ("dumb", a printing terminal) cannot show a screen.
TerminalCaps capsOfTerminal() {
    const std::string type = std::getenv("TERM");
    std::optional<TerminalCaps> caps = TerminalCaps::load(type.c_str());
    if (!caps) throw std::runtime_error("unknown terminal type \"" + type + "\"");
    if (!caps->addressable()) {
        throw std::runtime_error("the terminal type \"" + type +
                                 "\" cannot show a full screen; set TERM to your terminal's type");
    }
    return std::move(*caps);
}

// Keys one at a time, unechoed, a return as a return; Ctrl+C stays the interrupt (without
// flushing what was typed), and every other control key reaches the program as a key. Output
// goes out as written, unprocessed: the screen is drawn by cursor moves and the console's lines
// end in CR LF of their own, and a frame then passes the line discipline in one copy instead of
// being looked through byte by byte.
termios programMode(termios mode) {
    mode.c_lflag &= static_cast<tcflag_t>(~(ICANON | ECHO | IEXTEN));
    mode.c_lflag |= NOFLSH;
    mode.c_iflag &= static_cast<tcflag_t>(~(ICRNL | IXON | IXOFF));
    mode.c_oflag &= static_cast<tcflag_t>(~OPOST);
    mode.c_cc[VMIN] = 1;
    mode.c_cc[VTIME] = 0;
    mode.c_cc[VSUSP] = _POSIX_VDISABLE;
    mode.c_cc[VQUIT] = _POSIX_VDISABLE;
    return mode;
}

bool utf8Locale() { return std::strcmp(nl_langinfo(CODESET), "UTF-8") == 0; }

}  // namespace

struct TerminalBackend::Impl {
    Impl(std::string notice, Ms escDelay);
    ~Impl();

    void applyTerminalSize();
    void handBack();
    void takeBack();
    void actOnSignals();
    std::optional<tk::InputEvent> takeEvent();
    std::optional<tk::KeyEvent> takeKey();
    void readInput(Ms timeout);
    void waitForKey();
    void take(const tk::InputEvent& e);
    void consoleOutput(std::string_view bytes);
    void out(std::string_view bytes);
    std::string leaveSequenceFor(int rows) const;

    termios shellMode;
    TerminalCaps caps;
    termios progMode;
    TerminalSignals signals;
    GlyphTable glyphs;
    TerminalPainter painter;
    TtyInput input{STDIN_FILENO};
    InputDecoder decoder;
    std::deque<tk::InputEvent> queue;
    std::string enterSequence;  // the program's screen, mouse on, a plain character set
    std::string resetSequence;  // the character set and attributes, before a redraw
    // What taking the terminal over has to send, sent at the front of the next output (the
    // frame that always follows), so that a start or a return from a player costs one write.
    std::string opening;
    std::string leaveSequence;  // for a terminal of leaveRows rows
    int leaveRows = -1;
    bool suspended = false;
    bool holding = false;  // waiting for a key with the console in view
    int watched = -1;  // see Backend::watch
    bool resized = false;
    bool bellDue = false;
    // The program cleared the console while the windows were up: the terminal's own screen is
    // cleared too once they are gone, or the next output would continue under what it showed.
    bool clearOnLeave = false;
};

TerminalBackend::Impl::Impl(std::string notice, Ms escDelay)
    : shellMode(shellModeOfTerminal()),
      caps(capsOfTerminal()),
      progMode(programMode(shellMode)),
      signals(STDIN_FILENO, shellMode),
      glyphs(utf8Locale()),
      painter(caps, glyphs, std::move(notice), [this](std::string_view bytes) { out(bytes); }),
      decoder(escDelay),
      enterSequence(caps.acsEnable + caps.enterScreen + std::string(kMouseOn)),
      resetSequence(std::string(kAsciiCharset) + caps.reset) {
    signals.setRestoreSequence(std::string(kMouseOff) + caps.originalColors + caps.reset + caps.cursorOn +
                               caps.keypadOff + caps.leaveScreen);
    makeBlocking();
    tcsetattr(STDIN_FILENO, TCSANOW, &progMode);
    opening = enterSequence + resetSequence;
    applyTerminalSize();
    painter.redraw();
}

TerminalBackend::Impl::~Impl() {
    if (!suspended) out(leaveSequence);
    tcsetattr(STDIN_FILENO, TCSADRAIN, &shellMode);
    if (clearOnLeave) writeOut(caps.clear);
}

// Plain attributes, the cursor shown on the last line (below the screen on a terminal without
// a screen of its own for programs), the shell's screen and keypad.
std::string TerminalBackend::Impl::leaveSequenceFor(int rows) const {
    return std::string(kMouseOff) + caps.originalColors + caps.reset + caps.cursorOn +
           caps.moveTo(std::max(0, rows - 1), 0) + caps.leaveScreen + caps.keypadOff;
}

void TerminalBackend::Impl::applyTerminalSize() {
    winsize ws{};
    if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &ws) == 0 && ws.ws_row > 0 && ws.ws_col > 0) {
        painter.setTerminalSize(ws.ws_row, ws.ws_col);
    } else {
        painter.setTerminalSize(caps.defaultRows, caps.defaultCols);
    }
    decoder.setOrigin(painter.layout().top, painter.layout().left, painter.screenSize());
    if (painter.rows() != leaveRows) {
        leaveRows = painter.rows();
        leaveSequence = leaveSequenceFor(leaveRows);
    }
}

// The shell's mode, normal screen, mouse off; and the shell's screen cleared when the program
// asked for a clear.
void TerminalBackend::Impl::handBack() {
    out(leaveSequence);
    tcsetattr(STDIN_FILENO, TCSADRAIN, &shellMode);
    if (clearOnLeave) writeOut(caps.clear);
    clearOnLeave = false;
    suspended = true;
    signals.setSuspended(true);
}

// Our mode and blocking reads and writes (whatever a child or a job-control shell left), our
// screen, mouse on, a plain character set; the next present writes everything.
void TerminalBackend::Impl::takeBack() {
    makeBlocking();
    tcsetattr(STDIN_FILENO, TCSANOW, &progMode);
    suspended = false;
    signals.setSuspended(false);
    opening = enterSequence + resetSequence;
    applyTerminalSize();
}

// SIGTSTP: the terminal goes back whole before the stop and is taken back after it. SIGCONT
// alone (after SIGSTOP, which cannot be caught): the shell that stopped us has had the terminal
// in its own mode meanwhile.
void TerminalBackend::Impl::actOnSignals() {
    const TerminalSignals::Noted noted = signals.take();
    resized = resized || noted.resized;
    if (suspended) return;
    if (noted.stopAsked) {
        handBack();
        TerminalSignals::stopHere();
        signals.take();  // the SIGCONT that woke us
    }
    if (noted.stopAsked || noted.continued) {
        takeBack();
        painter.redraw();
    }
}

std::optional<tk::InputEvent> TerminalBackend::Impl::takeEvent() {
    actOnSignals();
    if (!suspended && resized) {
        resized = false;
        applyTerminalSize();
        painter.redraw();
        tk::InputEvent e;
        e.type = tk::InputEvent::Type::Resize;
        e.rows = painter.rows();
        e.cols = painter.cols();
        return e;
    }
    if (queue.empty()) return std::nullopt;
    tk::InputEvent e = queue.front();
    queue.pop_front();
    return e;
}

std::optional<tk::KeyEvent> TerminalBackend::Impl::takeKey() {
    for (auto it = queue.begin(); it != queue.end(); ++it) {
        if (it->type != tk::InputEvent::Type::Key) continue;
        tk::KeyEvent k = it->key;
        queue.erase(it);
        return k;
    }
    return std::nullopt;
}

// Waits for bytes at most timeout (negative: no limit), but no longer than an unfinished
// sequence may wait, and decodes what came.
void TerminalBackend::Impl::readInput(Ms timeout) {
    if (decoder.pending()) {
        const Ms left = std::max(Ms(0), decoder.deadline() - now());
        timeout = timeout.count() < 0 ? left : std::min(timeout, left);
    }
    bool watchReady = false;
    const bool quiet = suspended || holding;
    if (input.wait(timeout, quiet ? -1 : signals.wakeFd(), quiet ? -1 : watched, &watchReady)) {
        const std::string bytes = input.readWaiting();
        for (const tk::InputEvent& e : decoder.feed(bytes, now())) take(e);
    }
    // One Ready at a time: its handler empties the descriptor.
    const auto isReady = [](const tk::InputEvent& e) { return e.type == tk::InputEvent::Type::Ready; };
    if (watchReady && std::none_of(queue.begin(), queue.end(), isReady)) {
        tk::InputEvent ready;
        ready.type = tk::InputEvent::Type::Ready;
        queue.push_back(ready);
    }
    for (const tk::InputEvent& e : decoder.flush(now())) take(e);
    // Nothing will ever come again; the program ends as on a hang-up.
    if (input.lost()) msdos::endProcess(128 + SIGHUP);
}

// Any key ends the wait, Ctrl+C too. A signal that comes meanwhile (a resize) is
// acted on once the windows are back.
void TerminalBackend::Impl::waitForKey() {
    const NonCanonicalMode anyKey(STDIN_FILENO, false);
    holding = true;
    while (!takeKey()) readInput(Ms(-1));
    holding = false;
}

// While the notice hides the screen, a key or a click would act on what the user cannot see:
// only Ctrl+L, the repaint, gets through (and the resize, which is not input). A hold of the
// console shows the terminal's own screen instead, and any key ends it.
void TerminalBackend::Impl::take(const tk::InputEvent& e) {
    const bool repaintKey = e.type == tk::InputEvent::Type::Key && e.key.key == tk::Key::Char && e.key.ctrl &&
                            e.key.ch == kCtrlL;
    if (suspended || holding || painter.layout().fits || repaintKey) queue.push_back(e);
}

void TerminalBackend::Impl::consoleOutput(std::string_view bytes) {
    out(bytes);
    if (!suspended) painter.invalidate();
}

void TerminalBackend::Impl::out(std::string_view bytes) {
    if (opening.empty()) return writeOut(bytes);
    opening += bytes;
    writeOut(opening);
    opening.clear();
}

TerminalBackend::TerminalBackend(std::string smallTerminalNotice, std::chrono::milliseconds escDelay)
    : impl_(std::make_unique<Impl>(std::move(smallTerminalNotice), escDelay)) {}

TerminalBackend::~TerminalBackend() = default;

tk::ScreenSize TerminalBackend::terminalSize() const { return {impl_->painter.rows(), impl_->painter.cols()}; }

// The screen's size places it on the terminal, and so the mouse's cells on it.
void TerminalBackend::present(const tk::CellScreen& screen) {
    if (impl_->suspended) {
        impl_->painter.remember(screen);
    } else {
        impl_->painter.present(screen);
        const ScreenLayout& l = impl_->painter.layout();
        impl_->decoder.setOrigin(l.top, l.left, impl_->painter.screenSize());
    }
    if (!impl_->bellDue) return;
    impl_->bellDue = false;
    impl_->out(impl_->caps.ring.empty() ? std::string_view("\a") : impl_->caps.ring);
}

void TerminalBackend::watch(int fd) { impl_->watched = fd; }

std::optional<tk::InputEvent> TerminalBackend::nextEvent(std::chrono::milliseconds timeout) {
    const bool forever = timeout.count() < 0;
    const Ms until = now() + timeout;
    for (;;) {
        if (std::optional<tk::InputEvent> e = impl_->takeEvent()) return e;
        impl_->readInput(forever ? Ms(-1) : std::max(Ms(0), until - now()));
        if (!forever && now() >= until) return impl_->takeEvent();
    }
}

bool TerminalBackend::eventWaiting() {
    if (impl_->queue.empty()) impl_->readInput(Ms(0));
    return !impl_->queue.empty();
}

// Rung with the next frame, once however many keys asked for it: a paste into a full text box
// is one burst of keys, handled before the frame that shows them.
void TerminalBackend::bell() { impl_->bellDue = true; }

void TerminalBackend::clearConsole() {
    impl_->consoleOutput(impl_->caps.clear);
    if (!impl_->suspended) impl_->clearOnLeave = true;
}

void TerminalBackend::repaint() {
    if (impl_->suspended) return;
    impl_->out(std::string(kMouseOn) + impl_->resetSequence);
    impl_->painter.invalidate();
}

void TerminalBackend::printLine(std::string_view cp850) {
    impl_->consoleOutput(impl_->glyphs.text(cp850) + "\r\n");
}

std::optional<tk::KeyEvent> TerminalBackend::pollKey() {
    if (std::optional<tk::KeyEvent> k = impl_->takeKey()) return k;
    std::optional<NonCanonicalMode> mode;
    if (impl_->suspended) mode.emplace(STDIN_FILENO);
    impl_->readInput(Ms(0));
    while (impl_->decoder.pending()) impl_->readInput(Ms(-1));
    return impl_->takeKey();
}

// The terminal's own screen is the one under the alternate screen the windows are drawn on: it
// comes into view as the windows leave, in the program's mode, and they come back drawn whole.
void TerminalBackend::holdConsole() {
    Impl& t = *impl_;
    if (t.suspended) {
        tcflush(STDIN_FILENO, TCIFLUSH);
        t.waitForKey();
        return;
    }
    t.out(t.leaveSequence);
    t.waitForKey();
    t.opening = t.enterSequence + t.resetSequence;
    t.painter.redraw();
}

void TerminalBackend::suspend() {
    if (!impl_->suspended) impl_->handBack();
}

bool TerminalBackend::takeInterrupt() { return impl_->suspended && impl_->signals.takeInterrupt(); }

void TerminalBackend::resume() {
    if (!impl_->suspended) return;
    impl_->signals.take();
    impl_->resized = false;
    // Nothing is drawn here: the windows are reloaded after a run, and the first present after
    // that writes them all. A redraw would send the screen from before the run, only to be
    // overwritten.
    impl_->takeBack();
}

}  // namespace term
