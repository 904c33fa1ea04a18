/*
 * Runs a program on the slave side of a pseudo-terminal and plays the terminal on the master side
 * with libvterm. Input calls have libvterm encode keys and mouse actions, and the bytes go through
 * Emulator::output to the master. Output moves only when readOutput runs: it feeds the program's
 * bytes to the emulator, which updates the cells, mode flags and counters that the query methods
 * read. A query therefore shows the screen as of the last pump, settle, wait or Esc press.
 * waitExit reaps the child and stores its status, and the destructor and cpuSeconds choose their
 * path by that status.
 */
#include "support/pty_terminal.h"

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>
#include <vterm.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "msdos/utf8.h"

extern char** environ;

namespace qvtest {

namespace {

using Ms = std::chrono::milliseconds;
using Clock = std::chrono::steady_clock;

// Longer than any program's ESC delay.
constexpr Ms kAfterEsc{150};

// A pseudo-terminal may take only part of a write, so the rest is sent again until nothing is
// left. An interrupted call is retried; any other failure throws.
void writeAll(int fd, std::string_view s) {
    while (!s.empty()) {
        const ssize_t n = write(fd, s.data(), s.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) throw std::runtime_error("cannot write to the pseudo-terminal");
        s.remove_prefix(static_cast<std::size_t>(n));
    }
}

// The base environment with the options' changes: "NAME=VALUE" sets, "NAME" removes.
std::vector<std::string> environment(const std::vector<std::string>& changes) {
    // These come first so that the options can replace or remove them like any inherited variable.
    std::vector<std::string> env = {"TERM=xterm-256color", "LANG=C.UTF-8"};
    for (const char* name : {"PATH", "HOME", "ASAN_OPTIONS", "UBSAN_OPTIONS", "LSAN_OPTIONS"}) {
        if (const char* v = std::getenv(name)) env.push_back(std::string(name) + "=" + v);
    }
    for (const std::string& change : changes) {
        const std::string name = change.substr(0, change.find('='));
        // The old entry goes before the new one is added, so a name never stands twice.
        // "TERM=dumb" replaces the entry above, "HOME" only removes, and "HOME=" leaves HOME set
        // but empty.
        std::erase_if(env, [&](const std::string& e) { return e.substr(0, e.find('=')) == name; });
        if (change.find('=') != std::string::npos) env.push_back(change);
    }
    return env;
}

// Builds the null-terminated array that execvp expects. The pointers lead into the strings' own
// buffers, so the vector passed in must outlive the result and stay unchanged.
std::vector<char*> pointers(std::vector<std::string>& strings) {
    std::vector<char*> out;
    for (std::string& s : strings) out.push_back(s.data());
    out.push_back(nullptr);
    return out;
}

// In the child: the slave as controlling terminal and standard streams, default signals, then
// the program.
[[noreturn]] void runChild(int slave, bool controlling, const char* cwd, char** argv, char** envp) {
    // Only a session leader without a terminal can take one with TIOCSCTTY, so this comes first.
    // It also makes the child's process group number equal its pid, which the destructor's group
    // kill relies on.
    setsid();
    if (controlling) ioctl(slave, TIOCSCTTY, 0);
    // The duplicates do not inherit the close-on-exec flag set on the slave, so the streams stay
    // open across execvp.
    for (int fd = 0; fd < 3; ++fd) dup2(slave, fd);
    if (slave > 2) close(slave);
    // Ignored signals and the blocked mask survive an exec, so whatever the test process had set
    // would otherwise reach the program.
    for (int sig = 1; sig < NSIG; ++sig) ::signal(sig, SIG_DFL);
    sigset_t none;
    sigemptyset(&none);
    sigprocmask(SIG_SETMASK, &none, nullptr);
    // Standard error is the pseudo-terminal by now, so the message shows on the emulated screen.
    // _exit leaves out the exit handlers copied from the test process.
    if (*cwd != '\0' && chdir(cwd) != 0) {
        std::perror("chdir");
        _exit(127);
    }
    // execvp looks in the PATH of the current environ, so with this set first the options' PATH
    // decides where the program is found.
    environ = envp;
    execvp(argv[0], argv);
    std::perror(argv[0]);
    _exit(127);
}

// Compares the flags and control characters one by one; the other termios members do not count as
// a difference.
bool sameMode(const termios& a, const termios& b) {
    return a.c_iflag == b.c_iflag && a.c_oflag == b.c_oflag && a.c_cflag == b.c_cflag &&
           a.c_lflag == b.c_lflag && std::memcmp(a.c_cc, b.c_cc, sizeof a.c_cc) == 0;
}

}  // namespace

// Holds the libvterm instance and what its callbacks report. The callbacks are static functions
// that get this object as their user pointer, so it must stay at one address while vt lives.
struct PtyTerminal::Emulator {
    Emulator(int rows, int cols, int master);
    ~Emulator() { vterm_free(vt); }

    static int setTermProp(VTermProp prop, VTermValue* value, void* user);
    static int bell(void* user);
    static void output(const char* s, size_t len, void* user);
    VTermScreenCell cell(int r, int c) const;

    VTerm* vt;
    VTermScreen* screen;
    // A copy of PtyTerminal's descriptor, not owned here; closeTerminal sets both to -1.
    int master;
    termios startMode{};
    bool altScreen = false;
    bool cursorVisible = true;
    int mouse = 0;
    int bells = 0;
    std::size_t bytes = 0;
    std::string* held = nullptr;  // while keys go out together: gathered here
};

PtyTerminal::Emulator::Emulator(int rows, int cols, int masterFd)
    : vt(vterm_new(rows, cols)), screen(vterm_obtain_screen(vt)), master(masterFd) {
    // Static because libvterm keeps the pointer and calls through it long after the constructor
    // has returned.
    static const VTermScreenCallbacks callbacks = {
        .damage = nullptr,
        .moverect = nullptr,
        .movecursor = nullptr,
        .settermprop = &Emulator::setTermProp,
        .bell = &Emulator::bell,
        .resize = nullptr,
        .sb_pushline = nullptr,
        .sb_popline = nullptr,
    };
    vterm_set_utf8(vt, 1);
    vterm_output_set_callback(vt, &Emulator::output, this);
    vterm_screen_set_callbacks(screen, &callbacks, this);
    // Without this libvterm keeps no alternate screen, and altScreen could not follow the
    // program's switch to it.
    vterm_screen_enable_altscreen(screen, 1);
    vterm_screen_reset(screen, 1);
}

// Keeps the modes that unrestored later checks. Returning 1 tells libvterm that the property was
// accepted.
int PtyTerminal::Emulator::setTermProp(VTermProp prop, VTermValue* value, void* user) {
    auto* e = static_cast<Emulator*>(user);
    switch (prop) {
        case VTERM_PROP_ALTSCREEN: e->altScreen = value->boolean != 0; break;
        case VTERM_PROP_CURSORVISIBLE: e->cursorVisible = value->boolean != 0; break;
        case VTERM_PROP_MOUSE: e->mouse = value->number; break;
        default: break;
    }
    return 1;
}

int PtyTerminal::Emulator::bell(void* user) {
    ++static_cast<Emulator*>(user)->bells;
    return 1;
}

// What the emulated terminal sends: keys, mouse reports and answers to the program's queries.
void PtyTerminal::Emulator::output(const char* s, size_t len, void* user) {
    auto* e = static_cast<Emulator*>(user);
    // Inside together() the bytes are gathered; otherwise they go straight to the program.
    if (e->held) e->held->append(s, len);
    else writeAll(e->master, std::string_view(s, len));
}

VTermScreenCell PtyTerminal::Emulator::cell(int r, int c) const {
    VTermScreenCell cell{};
    vterm_screen_get_cell(screen, VTermPos{r, c}, &cell);
    return cell;
}

PtyTerminal::PtyTerminal(const PtyOptions& options) {
    if (options.argv.empty()) throw std::invalid_argument("PtyTerminal needs a program");
    winsize ws{};
    ws.ws_row = static_cast<unsigned short>(options.rows);
    ws.ws_col = static_cast<unsigned short>(options.cols);
    if (openpty(&master_, &slave_, nullptr, nullptr, &ws) != 0) {
        throw std::runtime_error("cannot open a pseudo-terminal");
    }
    // If the program inherited the master, closing it here would not hang up the terminal, as
    // another copy would still be open.
    fcntl(master_, F_SETFD, FD_CLOEXEC);
    fcntl(slave_, F_SETFD, FD_CLOEXEC);
    vt_ = std::make_unique<Emulator>(options.rows, options.cols, master_);
    termios mode{};
    tcgetattr(slave_, &mode);
    mode.c_iflag |= IUTF8;
    tcsetattr(slave_, TCSANOW, &mode);
    // Read back after the change, so that IUTF8 counts as part of the starting mode. It must
    // happen before start(), since the program may change the mode at once.
    tcgetattr(slave_, &vt_->startMode);
    start(options);
}

// The strings and pointer arrays are made before the fork, so the child has nothing left to build
// and uses its own copy of them.
void PtyTerminal::start(const PtyOptions& options) {
    std::vector<std::string> args = options.argv;
    std::vector<std::string> env = environment(options.env);
    std::vector<char*> argv = pointers(args);
    std::vector<char*> envp = pointers(env);
    const std::string cwd = options.cwd.string();
    pid_ = fork();
    if (pid_ < 0) throw std::runtime_error("cannot fork");
    if (pid_ == 0) runChild(slave_, options.controllingTerminal, cwd.c_str(), argv.data(), envp.data());
}

PtyTerminal::~PtyTerminal() {
    if (pid_ > 0 && !status_) {
        // The negative pid reaches the program's whole process group. The second kill covers a
        // child that has not yet called setsid and so has no group of its own. Once status_ is set
        // the pid has been reaped and may belong to another process, so nothing is sent.
        kill(-pid_, SIGKILL);
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
    }
    vt_.reset();
    if (master_ >= 0) close(master_);
    close(slave_);
}

void PtyTerminal::type(std::string_view utf8) { writeAll(master_, utf8); }

void PtyTerminal::together(const std::function<void()>& keys) {
    std::string bytes;
    vt_->held = &bytes;
    // Clears held even when keys() throws; otherwise later output would be appended to a string
    // that no longer exists.
    struct Release {
        std::string*& held;
        ~Release() { held = nullptr; }
    } release{vt_->held};
    keys();
    writeAll(master_, bytes);
}

void PtyTerminal::press(tk::Key key, bool alt, bool shift, bool ctrl) {
    // Indexed by the numeric value of tk::Key, so its order must follow that enum up to the entry
    // before F1. Function keys are computed instead: F1 gives 1, and the key two after it gives 3.
    static const VTermKey named[] = {
        VTERM_KEY_NONE, VTERM_KEY_NONE, VTERM_KEY_ENTER, VTERM_KEY_ESCAPE, VTERM_KEY_TAB,
        VTERM_KEY_TAB, VTERM_KEY_BACKSPACE, VTERM_KEY_DEL, VTERM_KEY_INS, VTERM_KEY_UP,
        VTERM_KEY_DOWN, VTERM_KEY_LEFT, VTERM_KEY_RIGHT, VTERM_KEY_HOME, VTERM_KEY_END,
        VTERM_KEY_PAGEUP, VTERM_KEY_PAGEDOWN};
    const int k = static_cast<int>(key);
    const int f1 = static_cast<int>(tk::Key::F1);
    const VTermKey vkey = k >= f1 ? static_cast<VTermKey>(VTERM_KEY_FUNCTION(k - f1 + 1)) : named[k];
    if (vkey == VTERM_KEY_NONE) throw std::invalid_argument("press: use type() for characters");
    int mod = VTERM_MOD_NONE;
    // BackTab shares the Tab entry in the table; the Shift modifier is what tells them apart.
    if (shift || key == tk::Key::BackTab) mod |= VTERM_MOD_SHIFT;
    if (alt) mod |= VTERM_MOD_ALT;
    if (ctrl) mod |= VTERM_MOD_CTRL;
    vterm_keyboard_key(vt_->vt, vkey, static_cast<VTermModifier>(mod));
    // Bytes sent right after an ESC could be read with it as one key. Pumping instead of sleeping
    // keeps the screen current meanwhile.
    if (key == tk::Key::Esc) pump(kAfterEsc);
}

void PtyTerminal::alt(char letter) {
    vterm_keyboard_unichar(vt_->vt, static_cast<unsigned char>(letter), VTERM_MOD_ALT);
}

void PtyTerminal::ctrl(char letter) {
    // Capitals are lowered first, so 'X' (88) becomes 'x' (120) and both forms send the same
    // control character.
    const int lower = letter >= 'A' && letter <= 'Z' ? letter - 'A' + 'a' : letter;
    vterm_keyboard_unichar(vt_->vt, static_cast<uint32_t>(lower), VTERM_MOD_CTRL);
}

// The button report carries the position of the last move, so the move comes first. libvterm
// counts buttons from 1, hence left, 0 here, goes in as 1. Nothing is sent while the program has
// mouse reporting off.
void PtyTerminal::click(int row, int col, int button) {
    vterm_mouse_move(vt_->vt, row, col, VTERM_MOD_NONE);
    vterm_mouse_button(vt_->vt, button + 1, true, VTERM_MOD_NONE);
    vterm_mouse_button(vt_->vt, button + 1, false, VTERM_MOD_NONE);
}

void PtyTerminal::wheel(int row, int col, bool up) {
    vterm_mouse_move(vt_->vt, row, col, VTERM_MOD_NONE);
    // The wheel is reported as buttons 4 (up) and 5 (down), with a press and no release.
    vterm_mouse_button(vt_->vt, up ? 4 : 5, true, VTERM_MOD_NONE);
}

void PtyTerminal::resize(int rows, int cols) {
    vterm_set_size(vt_->vt, rows, cols);
    winsize ws{};
    ws.ws_row = static_cast<unsigned short>(rows);
    ws.ws_col = static_cast<unsigned short>(cols);
    // Setting the size on the master is what makes the kernel raise SIGWINCH; the emulator already
    // has the new size when the redraw is read.
    ioctl(master_, TIOCSWINSZ, &ws);
}

void PtyTerminal::closeTerminal() {
    close(master_);
    // With -1, readOutput only waits and the destructor does not close the descriptor a second
    // time.
    master_ = -1;
    vt_->master = -1;
}

void PtyTerminal::writeFromElsewhere(std::string_view bytes) {
    while (!bytes.empty()) {
        // Written to the slave, the bytes come out of the master like the program's own output, so
        // they reach the screen and count in outputBytes().
        const ssize_t n = write(slave_, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) throw std::runtime_error("cannot write to the terminal");
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
}

// Reads what the program wrote, waiting at most `wait` for the first bytes (just waiting once
// the terminal is closed).
void PtyTerminal::readOutput(Ms wait) {
    if (master_ < 0) {
        // A poll without descriptors is a plain sleep, which keeps the waiting loops from spinning
        // once the terminal is closed.
        poll(nullptr, 0, int(wait.count()));
        return;
    }
    char buf[65536];
    pollfd p{master_, POLLIN, 0};
    while (poll(&p, 1, int(wait.count())) > 0 && (p.revents & POLLIN) != 0) {
        const ssize_t n = read(master_, buf, sizeof buf);
        if (n <= 0) return;
        // This may call Emulator::output at once, when the program's bytes hold a query that the
        // terminal answers.
        vterm_input_write(vt_->vt, buf, static_cast<size_t>(n));
        vt_->bytes += static_cast<std::size_t>(n);
        // Only the first read waits; after it, whatever is already there is drained without delay.
        wait = Ms(0);
    }
}

void PtyTerminal::pump(Ms duration) {
    const auto until = Clock::now() + duration;
    for (auto now = Clock::now(); now < until; now = Clock::now()) {
        // readOutput returns early once output has come and been drained, so the time left is
        // worked out anew on each pass.
        readOutput(std::chrono::duration_cast<Ms>(until - now));
    }
}

// A pass that adds no bytes during `quiet` means the program has settled. The deadline is checked
// only after a pass that brought bytes, so false means output was still coming when time ran out.
bool PtyTerminal::settle(Ms quiet, Ms timeout) {
    const auto until = Clock::now() + timeout;
    for (;;) {
        const std::size_t before = vt_->bytes;
        readOutput(quiet);
        if (vt_->bytes == before) return true;
        if (Clock::now() >= until) return false;
    }
}

// Pending output is read and the condition tested before the deadline is looked at, so a zero
// timeout still gives one full check. The 20 ms slices also let a condition that does not depend
// on output be tested again.
bool PtyTerminal::waitUntil(const std::function<bool()>& condition, Ms timeout) {
    const auto until = Clock::now() + timeout;
    for (;;) {
        readOutput(Ms(0));
        if (condition()) return true;
        if (Clock::now() >= until) return false;
        readOutput(Ms(20));
    }
}

bool PtyTerminal::waitFor(std::string_view text, Ms timeout) {
    return waitUntil([&] { return contains(text); }, timeout);
}

// Rows are joined with their trailing blanks and a '\n', so text that runs over a row's end
// matches only if it includes these.
bool PtyTerminal::contains(std::string_view text) const {
    return screenText().find(text) != std::string::npos;
}

std::string PtyTerminal::row(int r) const {
    int rows = 0, cols = 0;
    vterm_get_size(vt_->vt, &rows, &cols);
    std::string out;
    for (int c = 0; c < cols; ++c) {
        const VTermScreenCell cell = vt_->cell(r, c);
        if (cell.chars[0] == static_cast<uint32_t>(-1)) continue;  // right half of a wide one
        // A cell never written holds no character; the blank keeps later columns in place. The
        // loop below then adds nothing, and for a filled cell it also adds any combining
        // characters.
        if (cell.chars[0] == 0) out += ' ';
        for (int i = 0; i < VTERM_MAX_CHARS_PER_CELL && cell.chars[i] != 0; ++i) {
            msdos::appendUtf8(out, cell.chars[i]);
        }
    }
    return out;
}

std::string PtyTerminal::line(int r) const {
    std::string s = row(r);
    // For "ab  " the last non-blank is at 1, so erasing starts at 2. In a blank row the search
    // gives npos, and npos + 1 wraps to 0, which empties the string.
    s.erase(s.find_last_not_of(' ') + 1);
    return s;
}

std::string PtyTerminal::screenText() const {
    int rows = 0, cols = 0;
    vterm_get_size(vt_->vt, &rows, &cols);
    std::string out;
    for (int r = 0; r < rows; ++r) out += row(r) + "\n";
    return out;
}

int PtyTerminal::foreground(int r, int c) const {
    const VTermColor color = vt_->cell(r, c).fg;
    // The default is a flag beside the colour's own type, so it has to be tested before asking
    // whether the colour is indexed.
    if (VTERM_COLOR_IS_DEFAULT_FG(&color)) return kDefaultColor;
    return VTERM_COLOR_IS_INDEXED(&color) ? color.indexed.idx : kRgbColor;
}

int PtyTerminal::background(int r, int c) const {
    const VTermColor color = vt_->cell(r, c).bg;
    if (VTERM_COLOR_IS_DEFAULT_BG(&color)) return kDefaultColor;
    return VTERM_COLOR_IS_INDEXED(&color) ? color.indexed.idx : kRgbColor;
}

bool PtyTerminal::bold(int r, int c) const { return vt_->cell(r, c).attrs.bold != 0; }

// ANSI and text mode swap the red and blue bits, while bit 8, bright, stays. ANSI 1 (red) gives 4,
// and 9 gives 8 | 4 = 12.
int PtyTerminal::textModeColor(int ansi) {
    static const int order[] = {0, 4, 2, 6, 1, 5, 3, 7};
    if (ansi < 0 || ansi > 15) return ansi;
    return (ansi & 8) | order[ansi & 7];
}

int PtyTerminal::cursorRow() const {
    VTermPos pos{};
    vterm_state_get_cursorpos(vterm_obtain_state(vt_->vt), &pos);
    return pos.row;
}

int PtyTerminal::cursorCol() const {
    VTermPos pos{};
    vterm_state_get_cursorpos(vterm_obtain_state(vt_->vt), &pos);
    return pos.col;
}

bool PtyTerminal::cursorVisible() const { return vt_->cursorVisible; }
bool PtyTerminal::altScreen() const { return vt_->altScreen; }
bool PtyTerminal::mouseReporting() const { return vt_->mouse != 0; }
int PtyTerminal::bells() const { return vt_->bells; }
std::size_t PtyTerminal::outputBytes() const { return vt_->bytes; }

void PtyTerminal::signal(int sig) { kill(pid_, sig); }

// /proc/PID/stat: utime and stime are fields 14 and 15, counted after the command's ")".
double PtyTerminal::cpuSeconds() const {
    // After waitExit has reaped the program its /proc entry is gone, so the figure saved then is
    // used.
    if (status_) return cpuAtExit_;
    std::ifstream stat("/proc/" + std::to_string(pid_) + "/stat");
    std::string line;
    std::getline(stat, line);
    // The command name may itself hold spaces or brackets, so the last ')' is the one to count
    // from. Adding 2 skips it and the blank, which puts field 3 first.
    std::istringstream fields(line.substr(line.rfind(')') + 2));
    std::string skip;
    for (int field = 3; field < 14; ++field) fields >> skip;
    long user = 0, system = 0;
    fields >> user >> system;
    // The fields count clock ticks: at 100 a second, 150 user and 50 system ticks make 2.0
    // seconds.
    return double(user + system) / double(sysconf(_SC_CLK_TCK));
}

// Polls for the end instead of blocking, and reads output between tries, since a program stuck
// writing to a full terminal would never exit. Once the status is known, later calls return it
// again.
std::optional<int> PtyTerminal::waitExit(Ms timeout) {
    const auto until = Clock::now() + timeout;
    while (!status_) {
        int st = 0;
        rusage used{};
        if (wait4(pid_, &st, WNOHANG, &used) == pid_) {
            // A program ended by signal 9 gives 128 + 9 = 137.
            status_ = WIFEXITED(st) ? WEXITSTATUS(st) : 128 + WTERMSIG(st);
            cpuAtExit_ = double(used.ru_utime.tv_sec + used.ru_stime.tv_sec) +
                         double(used.ru_utime.tv_usec + used.ru_stime.tv_usec) / 1e6;
            break;
        }
        if (Clock::now() >= until) return std::nullopt;
        readOutput(Ms(20));
    }
    readOutput(Ms(50));  // the last of its output
    return status_;
}

std::string PtyTerminal::ttyMode() const {
    termios now{};
    // The slave is still open on this side, so the mode can be read after the program has ended.
    tcgetattr(slave_, &now);
    std::ostringstream s;
    s << std::hex << "iflag " << now.c_iflag << " oflag " << now.c_oflag << " cflag " << now.c_cflag
      << " lflag " << now.c_lflag << " cc";
    // The cast prints the code instead of the raw character, still in hexadecimal: 127 appears as
    // 7f.
    for (cc_t c : now.c_cc) s << ' ' << int(c);
    return s.str();
}

bool PtyTerminal::ttyModeAsAtStart() const {
    termios now{};
    tcgetattr(slave_, &now);
    return sameMode(now, vt_->startMode);
}

// The tty mode is asked of the kernel now, but the other three are as of the last output read, so
// call this after waitExit has taken in the program's final bytes.
std::string PtyTerminal::unrestored() const {
    std::string problems;
    auto add = [&](const char* p) { problems += (problems.empty() ? "" : ", ") + std::string(p); };
    if (!ttyModeAsAtStart()) add("tty mode");
    if (altScreen()) add("alternate screen");
    if (!cursorVisible()) add("cursor hidden");
    if (mouseReporting()) add("mouse reporting");
    return problems;
}

std::filesystem::path builtProgram(std::string_view relative) {
    // Two parents up from <build>/tests/name is <build>.
    if (const char* dir = std::getenv("QV_BUILD_DIR")) return std::filesystem::path(dir) / relative;
    // The test programs live in <build>/tests.
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / relative;
}

std::filesystem::path sourceDir() {
    const char* dir = std::getenv("QV_SOURCE_DIR");
    return dir != nullptr ? dir : QV_SOURCE_TREE;
}

}  // namespace qvtest
