#include "terminal/terminal_backend.h"

#include <curses.h>
#include <langinfo.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <clocale>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <stdexcept>

#include "msdos/process_end.h"
#include "terminal/curses_painter.h"
#include "terminal/glyph_table.h"
#include "terminal/input_decoder.h"
#include "terminal/noncanonical_mode.h"
#include "terminal/terminal_signals.h"
#include "terminal/terminal_type.h"
#include "terminal/tty_input.h"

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

Ms now() {
    return std::chrono::duration_cast<Ms>(std::chrono::steady_clock::now().time_since_epoch());
}

void writeOut(std::string_view s) {
    while (!s.empty()) {
        const ssize_t n = write(STDOUT_FILENO, s.data(), s.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return;
        s.remove_prefix(static_cast<std::size_t>(n));
    }
}

// A terminfo string without its padding delays ("$<5>"), for writing it directly.
std::string capability(const char* name) {
    const char* s = tigetstr(name);
    if (s == nullptr || s == reinterpret_cast<const char*>(-1)) return {};
    std::string out;
    for (const char* p = s; *p != '\0'; ++p) {
        const char* close = p[0] == '$' && p[1] == '<' ? std::strchr(p, '>') : nullptr;
        if (close != nullptr) {
            p = close;
        } else {
            out += *p;
        }
    }
    return out;
}

// Checks that there is a terminal to take over, sets the locale's character type from the
// environment (ncursesw needs it before it starts) and returns the shell's tty mode.
termios shellModeOfTerminal() {
    const char* type = std::getenv("TERM");
    if (type == nullptr || *type == '\0') {
        throw std::runtime_error("no terminal type: TERM is not set");
    }
    if (std::strcmp(type, "dumb") == 0) {
        throw std::runtime_error(
            "the terminal type \"dumb\" cannot show a full screen; set TERM to your terminal's type");
    }
    termios mode{};
    if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO) || tcgetattr(STDIN_FILENO, &mode) != 0) {
        throw std::runtime_error("standard input and output must be a terminal");
    }
    std::setlocale(LC_CTYPE, "");
    return mode;
}

struct ScreenCloser {
    void operator()(SCREEN* s) const {
        endwin();
        delscreen(s);
    }
};

SCREEN* openScreen() {
    SCREEN* s = terminfo::typeKnown(std::getenv("TERM")) ? newterm(nullptr, stdout, stdin) : nullptr;
    if (s == nullptr) {
        throw std::runtime_error(std::string("unknown terminal type \"") + std::getenv("TERM") + "\"");
    }
    set_term(s);
    cbreak();
    noecho();
    nonl();
    intrflush(stdscr, FALSE);
    typeahead(-1);  // we read the keyboard ourselves; curses must not stop drawing for it
    // Ctrl+C stays the interrupt; every other control key reaches the program as a key.
    termios mode{};
    tcgetattr(STDIN_FILENO, &mode);
    mode.c_iflag &= static_cast<tcflag_t>(~(IXON | IXOFF));
    mode.c_lflag &= static_cast<tcflag_t>(~IEXTEN);
    mode.c_cc[VSUSP] = _POSIX_VDISABLE;
    mode.c_cc[VQUIT] = _POSIX_VDISABLE;
    tcsetattr(STDIN_FILENO, TCSANOW, &mode);
    def_prog_mode();
    return s;
}

bool utf8Locale() { return std::strcmp(nl_langinfo(CODESET), "UTF-8") == 0; }

}  // namespace

struct NcursesBackend::Impl {
    Impl(std::string notice, Ms escDelay);
    ~Impl();

    void applyTerminalSize();
    void handBack();
    void takeBack();
    void actOnSignals();
    std::optional<tk::InputEvent> takeEvent();
    std::optional<tk::KeyEvent> takeKey();
    void readInput(Ms timeout);
    void consoleOutput(std::string_view bytes);

    termios shellMode;
    TerminalSignals signals;
    std::unique_ptr<SCREEN, ScreenCloser> screen;
    GlyphTable glyphs;
    CursesPainter painter;
    TtyInput input{STDIN_FILENO};
    InputDecoder decoder;
    std::deque<tk::InputEvent> queue;
    std::string clearSequence;
    std::string resetSequence;  // the character set and attributes, before a redraw
    bool suspended = false;
    bool resized = false;
    // The program cleared the console while the windows were up: the terminal's own screen is
    // cleared too once they are gone, or the next output would continue under what it showed.
    bool clearOnLeave = false;
};

NcursesBackend::Impl::Impl(std::string notice, Ms escDelay)
    : shellMode(shellModeOfTerminal()),
      signals(STDIN_FILENO, shellMode),
      screen(openScreen()),
      glyphs(utf8Locale()),
      painter(glyphs, std::move(notice)),
      decoder(escDelay),
      clearSequence(capability("clear")),
      resetSequence(std::string(kAsciiCharset) + capability("sgr0")) {
    if (clearSequence.empty()) clearSequence = "\x1b[H\x1b[2J";
    signals.setRestoreSequence(std::string(kMouseOff) + capability("sgr0") + capability("cnorm") +
                               capability("rmkx") + capability("rmcup"));
    curs_set(0);
    applyTerminalSize();
    painter.redraw();
    writeOut(kMouseOn);
}

NcursesBackend::Impl::~Impl() {
    if (!suspended) writeOut(kMouseOff);
    screen.reset();
    tcsetattr(STDIN_FILENO, TCSANOW, &shellMode);
    if (clearOnLeave) writeOut(clearSequence);
}

void NcursesBackend::Impl::applyTerminalSize() {
    winsize ws{};
    if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &ws) == 0 && ws.ws_row > 0 && ws.ws_col > 0) {
        painter.setTerminalSize(ws.ws_row, ws.ws_col);
    } else {
        painter.setTerminalSize(LINES, COLS);
    }
    decoder.setOrigin(painter.layout().top, painter.layout().left);
}

// The shell's mode, normal screen, mouse off; and the shell's screen cleared when the program
// asked for a clear.
void NcursesBackend::Impl::handBack() {
    writeOut(kMouseOff);
    def_prog_mode();
    endwin();
    if (clearOnLeave) writeOut(clearSequence);
    clearOnLeave = false;
    suspended = true;
    signals.setSuspended(true);
}

// Our mode (whatever a child or a job-control shell left), mouse on, a plain character set.
void NcursesBackend::Impl::takeBack() {
    reset_prog_mode();
    suspended = false;
    signals.setSuspended(false);
    writeOut(std::string(kMouseOn) + resetSequence);
    applyTerminalSize();
}

// SIGTSTP: the terminal goes back whole before the stop and is taken back after it. SIGCONT
// alone (after SIGSTOP, which cannot be caught): the shell that stopped us has had the terminal
// in its own mode meanwhile.
void NcursesBackend::Impl::actOnSignals() {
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

std::optional<tk::InputEvent> NcursesBackend::Impl::takeEvent() {
    actOnSignals();
    if (!suspended && resized) {
        resized = false;
        applyTerminalSize();
        painter.redraw();
        tk::InputEvent e;
        e.type = tk::InputEvent::Type::Resize;
        e.rows = LINES;
        e.cols = COLS;
        return e;
    }
    if (queue.empty()) return std::nullopt;
    tk::InputEvent e = queue.front();
    queue.pop_front();
    return e;
}

std::optional<tk::KeyEvent> NcursesBackend::Impl::takeKey() {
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
void NcursesBackend::Impl::readInput(Ms timeout) {
    if (decoder.pending()) {
        const Ms left = std::max(Ms(0), decoder.deadline() - now());
        timeout = timeout.count() < 0 ? left : std::min(timeout, left);
    }
    if (input.wait(timeout, suspended ? -1 : signals.wakeFd())) {
        const std::string bytes = input.readWaiting();
        for (const tk::InputEvent& e : decoder.feed(bytes, now())) queue.push_back(e);
    }
    for (const tk::InputEvent& e : decoder.flush(now())) queue.push_back(e);
    // Nothing will ever come again; the program ends as on a hang-up.
    if (input.lost()) msdos::endProcess(128 + SIGHUP);
}

void NcursesBackend::Impl::consoleOutput(std::string_view bytes) {
    writeOut(bytes);
    if (!suspended) painter.invalidate();
}

NcursesBackend::NcursesBackend(std::string smallTerminalNotice, std::chrono::milliseconds escDelay)
    : impl_(std::make_unique<Impl>(std::move(smallTerminalNotice), escDelay)) {}

NcursesBackend::~NcursesBackend() = default;

void NcursesBackend::present(const tk::CellScreen& screen) {
    if (impl_->suspended) {
        impl_->painter.remember(screen);
    } else {
        impl_->painter.present(screen);
    }
}

std::optional<tk::InputEvent> NcursesBackend::nextEvent(std::chrono::milliseconds timeout) {
    const bool forever = timeout.count() < 0;
    const Ms until = now() + timeout;
    for (;;) {
        if (std::optional<tk::InputEvent> e = impl_->takeEvent()) return e;
        impl_->readInput(forever ? Ms(-1) : std::max(Ms(0), until - now()));
        if (!forever && now() >= until) return impl_->takeEvent();
    }
}

bool NcursesBackend::eventWaiting() {
    if (impl_->queue.empty()) impl_->readInput(Ms(0));
    return !impl_->queue.empty();
}

void NcursesBackend::bell() {
    if (impl_->suspended) {
        writeOut("\a");
    } else {
        beep();
    }
}

void NcursesBackend::clearConsole() {
    impl_->consoleOutput(impl_->clearSequence);
    if (!impl_->suspended) impl_->clearOnLeave = true;
}

void NcursesBackend::repaint() {
    if (impl_->suspended) return;
    writeOut(std::string(kMouseOn) + impl_->resetSequence);
    impl_->painter.invalidate();
}

void NcursesBackend::printLine(std::string_view cp850) {
    impl_->consoleOutput(impl_->glyphs.text(cp850) + "\r\n");
}

std::optional<tk::KeyEvent> NcursesBackend::pollKey() {
    if (std::optional<tk::KeyEvent> k = impl_->takeKey()) return k;
    std::optional<NonCanonicalMode> mode;
    if (impl_->suspended) mode.emplace(STDIN_FILENO);
    impl_->readInput(Ms(0));
    while (impl_->decoder.pending()) impl_->readInput(Ms(-1));
    return impl_->takeKey();
}

void NcursesBackend::suspend() {
    if (!impl_->suspended) impl_->handBack();
}

void NcursesBackend::resume() {
    if (!impl_->suspended) return;
    impl_->signals.take();
    impl_->resized = false;
    impl_->takeBack();
    // The windows are reloaded after a run: the first present, after that, draws them all. A
    // redraw here would send the screen from before the run, only to be overwritten.
    impl_->painter.invalidate();
}

}  // namespace term
