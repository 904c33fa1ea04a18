// The real program on terminals that are not the usual one: too small, unusable, not UTF-8;
// and ended by signals or shaken by resizes while a window or a modal dialog shows. Whatever
// happens, the terminal is given back as it was.
//
// Exit statuses: 0 after Exit; 1 with a message on stderr when the terminal is unusable; a
// signal that ends the program (SIGTERM, SIGHUP) ends it by that signal after the terminal is
// restored, so the parent sees 128 + the signal, as a shell would.
#include <gtest/gtest.h>

#include <csignal>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "installed_program.h"
#include "msdos/utf8.h"
#include "support/case_name.h"
#include "support/program_world.h"

namespace {

using namespace std::chrono_literals;
using qvtest::InstalledProgram;
using qvtest::ProgramWorld;
using qvtest::PtyOptions;
using qvtest::PtyTerminal;

constexpr const char* kHeading = "Quorvane v1.40  (c) 2026 the Quorvane developers";
constexpr const char* kAboutTitle = "About Quorvane v1.40";

class TerminalConditionsE2E : public ::testing::Test {
protected:
    InstalledProgram p;

    void SetUp() override {
        p.touch("SONG.MOD");
        p.addRecordingPlayer("rec");
        p.writeConfig({ProgramWorld::playerSet("Rec", "rec", "*.MOD", "", "", 1)});
    }

    static void expectExitAndRestored(PtyTerminal& t, int status) {
        EXPECT_EQ(t.waitExit(20s), status) << t.screenText();
        EXPECT_EQ(t.unrestored(), "");
    }
};

TEST_F(TerminalConditionsE2E, ASmallTerminalShowsANoticeUntilItIsLargeEnough) {
    PtyTerminal t(p.options(5, 20));
    ASSERT_TRUE(t.waitFor("enlarge it.", 20s)) << t.screenText();
    EXPECT_TRUE(t.waitFor("80 x 24", 20s)) << t.screenText();
    EXPECT_FALSE(t.contains("SONG.MOD")) << t.screenText();
    t.resize(25, 80);
    for (const char* text : {"Player Config:", kHeading, "SONG.MOD"})
        EXPECT_TRUE(t.waitFor(text, 20s)) << text;
    EXPECT_TRUE(t.waitUntil([&] { return !t.contains("enlarge it."); }, 20s)) << t.screenText();
    t.alt('x');
    expectExitAndRestored(t, 0);
}

struct Unusable {
    const char* what;
    std::vector<std::string> env;
    bool stdinFromDevNull;
    std::string message;
};
void PrintTo(const Unusable& u, std::ostream* os) { *os << u.what; }

class UnusableTerminalE2E : public TerminalConditionsE2E,
                            public ::testing::WithParamInterface<Unusable> {};

// The pseudo-terminal shows stderr too: the message is on the screen, the mode is untouched.
TEST_P(UnusableTerminalE2E, EndsWithAMessageAndStatusOne) {
    PtyOptions o = p.options();
    o.env.insert(o.env.end(), GetParam().env.begin(), GetParam().env.end());
    if (GetParam().stdinFromDevNull)
        o.argv = {"/bin/sh", "-c", "exec \"$0\" </dev/null", o.argv[0]};
    PtyTerminal t(o);
    expectExitAndRestored(t, 1);
    EXPECT_TRUE(t.contains("quorvane: " + GetParam().message)) << t.screenText();
    EXPECT_FALSE(t.contains("Sanitizer")) << t.screenText();
    EXPECT_FALSE(t.contains("Player Config:")) << t.screenText();
}

INSTANTIATE_TEST_SUITE_P(
    Terminals, UnusableTerminalE2E,
    ::testing::Values(
        Unusable{
            "dumb", {"TERM=dumb"}, false, "the terminal type \"dumb\" cannot show a full screen"},
        Unusable{"no TERM", {"TERM"}, false, "no terminal type: TERM is not set"},
        Unusable{"empty TERM", {"TERM="}, false, "no terminal type: TERM is not set"},
        Unusable{"unknown TERM",
                 {"TERM=no-such-terminal"},
                 false,
                 "unknown terminal type \"no-such-terminal\""},
        Unusable{"stdin not a tty", {}, true, "standard input and output must be a terminal"}),
    qvtest::NamedByWhat());

struct Locale {
    const char* what;
    std::vector<std::string> env;
};
void PrintTo(const Locale& l, std::ostream* os) { *os << l.what; }

class NotUtf8TerminalE2E : public TerminalConditionsE2E,
                           public ::testing::WithParamInterface<Locale> {};

// Characters that the VT100 line-drawing set shows (lines, blocks, a few symbols).
bool lineDrawing(char32_t c) {
    return (c >= 0x2500 && c <= 0x25FF) ||
           std::u32string_view(U"·°±£π≠≤≥◆⎺⎻⎼⎽␉␌␍␊␤␋").find(c) != std::u32string_view::npos;
}

// The screen, one code point per cell.
std::vector<std::u32string> cells(const PtyTerminal& t) {
    std::vector<std::u32string> rows;
    for (int r = 0; r < 25; ++r) {
        const std::string row = t.row(r);
        std::u32string out;
        for (std::size_t i = 0; i < row.size();) out += msdos::nextUtf8(row, i).value_or(U'\uFFFD');
        rows.push_back(out);
    }
    return rows;
}

// libvterm 0.1 leaves the cursor waiting to wrap after a REP (CSI n b) that ends in the last
// column, where a real xterm does not; ncurses sends REP for runs of one line-drawing
// character, so these tests use an xterm type without REP.
constexpr const char* kTermWithoutRep = "TERM=xterm-color";

PtyOptions withEnvironment(const InstalledProgram& p, std::vector<std::string> env) {
    PtyOptions o = p.options();
    env.push_back(kTermWithoutRep);
    o.env.insert(o.env.end(), env.begin(), env.end());
    return o;
}

// The main window of a UTF-8 terminal once drawn to its last cell, then Exit.
std::vector<std::u32string> utf8Screen(const InstalledProgram& p) {
    PtyTerminal t(withEnvironment(p, {}));
    EXPECT_TRUE(
        t.waitUntil([&] { return t.contains("Player Config:") && t.line(24).ends_with("┘"); }, 20s))
        << t.screenText();
    EXPECT_TRUE(t.settle(300ms, 20s));
    const std::vector<std::u32string> screen = cells(t);
    t.alt('x');
    EXPECT_EQ(t.waitExit(20s), 0) << t.screenText();
    return screen;
}

// The cells where plain differs from the UTF-8 screen in a way that the locale does not
// explain: the same ASCII, and where UTF-8 shows another character, an ASCII stand-in or a
// character of the line-drawing set, never a blank or a byte the terminal cannot show.
std::string layoutFaults(const std::vector<std::u32string>& wide,
                         const std::vector<std::u32string>& plain) {
    std::string faults;
    for (std::size_t r = 0; r < wide.size() && r < plain.size(); ++r) {
        for (std::size_t c = 0; c < wide[r].size(); ++c) {
            const char32_t u = wide[r][c], a = c < plain[r].size() ? plain[r][c] : U' ';
            const bool ok = u < 0x80 ? a == u : a != U' ' && (a < 0x7F || lineDrawing(a));
            if (!ok && faults.size() < 200)
                faults += "row " + std::to_string(r) + " col " + std::to_string(c) + "; ";
        }
    }
    return faults;
}

std::string utf8(const std::vector<std::u32string>& screen) {
    std::string out;
    for (const std::u32string& row : screen) {
        for (char32_t c : row) msdos::appendUtf8(out, c);
        out += '\n';
    }
    return out;
}

TEST_P(NotUtf8TerminalE2E, DrawsTheWindowCellForCellWithAsciiOrLineDrawing) {
    p.touch("\xC3\x84RGER.MOD");  // Ä, which code page 850 has
    const std::vector<std::u32string> wide = utf8Screen(p);
    PtyTerminal t(withEnvironment(p, GetParam().env));
    EXPECT_TRUE(t.waitUntil([&] { return layoutFaults(wide, cells(t)).empty(); }, 20s))
        << layoutFaults(wide, cells(t)) << "\n"
        << utf8(wide) << t.screenText();
    EXPECT_TRUE(t.contains(kHeading)) << t.screenText();
    EXPECT_TRUE(t.contains("ARGER.MOD")) << t.screenText();
    t.alt('x');
    expectExitAndRestored(t, 0);
}

INSTANTIATE_TEST_SUITE_P(Locales, NotUtf8TerminalE2E,
                         ::testing::Values(Locale{"LANG=C", {"LANG=C"}},
                                           Locale{"LC_ALL=C", {"LC_ALL=C"}},
                                           Locale{"no locale variables", {"LANG"}}),
                         qvtest::NamedByWhat());

struct Ending {
    const char* what;
    int sig;
    bool inAbout;
};
void PrintTo(const Ending& e, std::ostream* os) { *os << e.what; }

class EndingSignalE2E : public TerminalConditionsE2E,
                        public ::testing::WithParamInterface<Ending> {};

TEST_P(EndingSignalE2E, RestoresTheTerminalAndEndsByTheSignal) {
    PtyTerminal t(p.options());
    ASSERT_TRUE(t.waitFor("SONG.MOD", 20s)) << t.screenText();
    if (GetParam().inAbout) {
        t.alt('a');
        ASSERT_TRUE(t.waitFor(kAboutTitle, 20s)) << t.screenText();
    }
    ASSERT_TRUE(t.settle(200ms, 20s));
    t.signal(GetParam().sig);
    expectExitAndRestored(t, 128 + GetParam().sig);
    EXPECT_EQ(p.runs(), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Signals, EndingSignalE2E,
                         ::testing::Values(Ending{"SIGTERM in the main window", SIGTERM, false},
                                           Ending{"SIGHUP in the main window", SIGHUP, false},
                                           Ending{"SIGTERM in the About box", SIGTERM, true},
                                           Ending{"SIGHUP in the About box", SIGHUP, true}),
                         qvtest::NamedByWhat());

// Sizes from too small to larger than the window, ending where it started.
void resizeStorm(PtyTerminal& t) {
    const std::pair<int, int> sizes[] = {{5, 20},   {40, 120}, {24, 80}, {25, 79},
                                         {30, 100}, {10, 40},  {25, 80}};
    for (int round = 0; round < 8; ++round)
        for (auto [rows, cols] : sizes) t.resize(rows, cols);
}

class ResizeStormE2E : public TerminalConditionsE2E, public ::testing::WithParamInterface<bool> {};

// After many resizes in a row the About box is whole again; then OK and Exit end the program,
// or SIGTERM does.
TEST_P(ResizeStormE2E, DuringTheAboutBoxLeavesItWholeAndTheProgramEndsAsAsked) {
    const bool bySignal = GetParam();
    PtyTerminal t(p.options());
    ASSERT_TRUE(t.waitFor("SONG.MOD", 20s)) << t.screenText();
    t.alt('a');
    ASSERT_TRUE(t.waitFor(kAboutTitle, 20s)) << t.screenText();
    ASSERT_TRUE(t.waitFor("reach the developers.", 20s)) << t.screenText();
    ASSERT_TRUE(t.settle(300ms, 20s));
    const std::string before = t.screenText();
    resizeStorm(t);
    EXPECT_TRUE(t.waitUntil([&] { return t.screenText() == before; }, 20s))
        << "drawn before the resizes:\n"
        << before << "and after:\n"
        << t.screenText();
    if (bySignal) {
        t.signal(SIGTERM);
        expectExitAndRestored(t, 128 + SIGTERM);
        return;
    }
    t.press(tk::Key::Enter);
    ASSERT_TRUE(t.waitUntil([&] { return !t.contains(kAboutTitle); }, 20s)) << t.screenText();
    t.alt('x');
    expectExitAndRestored(t, 0);
}

INSTANTIATE_TEST_SUITE_P(Endings, ResizeStormE2E, ::testing::Values(false, true),
                         [](const auto& info) {
                             return info.param ? "ThenSigterm" : "ThenOkAndExit";
                         });

// A paste into a full text box is one burst of keys, each refused with a bell: the terminal
// rings once for the frame that follows, not ten thousand times. A terminal's reply that comes
// meanwhile (a colour report, a cursor position) is no typing.
TEST(TerminalInputE2E, APasteIntoAFullBoxRingsOncePerBurstAndRepliesAreNotTyped) {
    InstalledProgram p;
    p.touch("SONG.MOD");
    p.useRecordingSet();
    PtyTerminal t(p.options());
    ASSERT_TRUE(t.waitFor("SONG.MOD", 20s)) << t.screenText();
    t.alt('n');
    ASSERT_TRUE(t.waitFor("Rename to:", 20s)) << t.screenText();
    t.type("ABCDEFGH.MOD");  // twelve: the box is full
    ASSERT_TRUE(t.waitFor("ABCDEFGH.MOD", 20s)) << t.screenText();
    ASSERT_TRUE(t.settle(100ms, 20s));
    const int before = t.bells();
    t.type(std::string(10000, 'x'));
    ASSERT_TRUE(t.waitUntil([&] { return t.bells() > before; }, 20s)) << t.screenText();
    ASSERT_TRUE(t.settle(300ms, 20s));
    EXPECT_LE(t.bells() - before, 20);

    t.press(tk::Key::Backspace);
    t.press(tk::Key::Backspace);
    t.type("\x1b]11;rgb:0000/0000/0000\x07\x1b[12;40R");
    t.type("Q");
    ASSERT_TRUE(t.waitFor("ABCDEFGH.MQ", 20s)) << t.screenText();
    EXPECT_FALSE(t.contains("rgb")) << t.screenText();
    t.press(tk::Key::Esc);
    ASSERT_TRUE(t.waitUntil([&] { return !t.contains("Rename to:"); }, 20s)) << t.screenText();
    EXPECT_TRUE(std::filesystem::exists(p.music() / "SONG.MOD"));
    t.alt('x');
    ASSERT_EQ(t.waitExit(20s), 0) << t.screenText();
}

}  // namespace
