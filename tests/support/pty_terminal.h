#pragma once
// PtyTerminal: a program started in a pseudo-terminal, as a person would start it in a terminal
// window, with its screen kept by a terminal emulator (libvterm) for end-to-end tests.
//
//   qvtest::PtyOptions o;
//   o.argv = {qvtest::builtProgram().string()};
//   o.cwd = dir;
//   qvtest::PtyTerminal t(o);
//   ASSERT_TRUE(t.waitFor("Player Set", 10s)) << t.screenText();
//   EXPECT_EQ(qvtest::PtyTerminal::textModeColor(t.foreground(3, 10)), 15);
//   t.press(tk::Key::Down);
//   t.alt('x');
//   ASSERT_EQ(t.waitExit(10s), 0);
//   EXPECT_EQ(t.unrestored(), "");
//
// Keys go in as a terminal sends them, in the modes the program has set (application cursor
// keys, SGR or X10 mouse reports), through libvterm's keyboard and mouse encoders. Rows and
// columns are the terminal's, 0-based. Output is read while waiting: waitFor, waitUntil, pump
// and waitExit keep the emulated screen current.
//
// The environment is a small clean one (TERM=xterm-256color, LANG=C.UTF-8, PATH, HOME and the
// sanitizers' options from the test's own) with options.env on top: "NAME=VALUE" sets, "NAME"
// alone removes.
#include <chrono>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "display/input_event.h"

namespace qvtest {

struct PtyOptions {
    std::vector<std::string> argv;  // argv[0] is looked up on PATH when it holds no '/'
    std::vector<std::string> env;
    std::filesystem::path cwd;      // empty: the test's own
    int rows = 25;
    int cols = 80;
    // false: the pty is only the program's standard streams, as under setsid, su -c or runuser;
    // closing it then sends no hang-up signal.
    bool controllingTerminal = true;
};

class PtyTerminal {
public:
    explicit PtyTerminal(const PtyOptions& options);
    ~PtyTerminal();  // kills the program if it still runs
    PtyTerminal(const PtyTerminal&) = delete;
    PtyTerminal& operator=(const PtyTerminal&) = delete;

    // Input. Esc is followed by a pause longer than any ESC delay, as a person's next key is.
    void type(std::string_view utf8);  // the bytes as they stand
    void press(tk::Key key, bool alt = false, bool shift = false, bool ctrl = false);
    void alt(char letter);
    void ctrl(char letter);
    // The keys `keys` presses reach the program in one write, as a paste or a held key's
    // repeats do.
    void together(const std::function<void()>& keys);
    void click(int row, int col, int button = 0);  // press and release; 0 left, 1 middle, 2 right
    void wheel(int row, int col, bool up);
    void resize(int rows, int cols);  // the program gets SIGWINCH
    // The terminal window is closed: the master side goes, the program's side is hung up.
    void closeTerminal();
    // Bytes another program (a player's process left behind, say) writes to the terminal.
    void writeFromElsewhere(std::string_view bytes);

    // Output.
    void pump(std::chrono::milliseconds duration);
    // Reads output until the program has written nothing for `quiet` (at most timeout): the
    // screen is complete, not half drawn.
    bool settle(std::chrono::milliseconds quiet, std::chrono::milliseconds timeout);
    bool waitUntil(const std::function<bool()>& condition, std::chrono::milliseconds timeout);
    bool waitFor(std::string_view text, std::chrono::milliseconds timeout);  // anywhere
    bool contains(std::string_view text) const;
    std::string row(int r) const;    // UTF-8, one character per cell, trailing blanks kept
    std::string line(int r) const;   // the row without its trailing blanks
    std::string screenText() const;  // every row and '\n'; for failure messages
    static constexpr int kDefaultColor = -1;
    static constexpr int kRgbColor = -2;
    int foreground(int r, int c) const;  // palette index, kDefaultColor or kRgbColor
    int background(int r, int c) const;
    bool bold(int r, int c) const;
    static int textModeColor(int ansi);  // ANSI colours 0-15 in text-mode order; others as they are
    int cursorRow() const;
    int cursorCol() const;
    bool cursorVisible() const;
    bool altScreen() const;
    bool mouseReporting() const;
    int bells() const;                 // BEL characters received
    std::size_t outputBytes() const;   // bytes the program has written so far

    // The program.
    int pid() const { return pid_; }
    void signal(int sig);
    // The exit status, or 128 + the signal that ended it; nullopt when it still runs.
    std::optional<int> waitExit(std::chrono::milliseconds timeout);
    // Processor time (user and system) the program has used so far, or used in all once ended.
    double cpuSeconds() const;

    // The tty mode (flags and control characters) as text, to compare two moments.
    std::string ttyMode() const;
    // The tty mode now equals the mode the terminal had before the program started.
    bool ttyModeAsAtStart() const;
    // What the program left changed, empty when the terminal is as it was: the tty mode, the
    // alternate screen, the cursor, mouse reporting.
    std::string unrestored() const;

private:
    struct Emulator;
    void start(const PtyOptions& options);
    void readOutput(std::chrono::milliseconds wait);

    std::unique_ptr<Emulator> vt_;
    int master_ = -1;
    int slave_ = -1;  // kept open so the tty and its mode outlive the program
    int pid_ = -1;
    std::optional<int> status_;
    double cpuAtExit_ = 0;
};

// A file of the build tree: $QV_BUILD_DIR (set by CTest), else the tree the test runs from.
std::filesystem::path builtProgram(std::string_view relative = "quorvane");
// The source tree: $QV_SOURCE_DIR, else the tree the tests were built from.
std::filesystem::path sourceDir();

}  // namespace qvtest
