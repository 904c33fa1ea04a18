// The Keys box (F1), the Settings window (F2) and quorvane.ini in the real program: the keys
// open their windows in a terminal, OK writes the file beside DULVO.CFG, and a file the program
// cannot use is read at the start and said in one line when the terminal is given back.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "installed_program.h"
#include "support/case_name.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using qvtest::InstalledProgram;
using qvtest::PtyOptions;
using qvtest::PtyTerminal;

// The installation is set up in the constructor, before a test starts the program in a
// PtyTerminal. Tests declare this first and the terminal after it, so the terminal is destroyed
// before the installation it runs from.
struct Program {
    InstalledProgram p;
    Program() {
        p.touch("ONE.MOD");
        p.useRecordingSet();
    }
    fs::path ini() const { return p.dir() / "quorvane.ini"; }
};

// Waits for the main window's label, then for the screen to stay unchanged, so that the first key
// goes to a finished window. It returns void because the ASSERT_ macros need that; a failure here
// leaves this helper only.
void started(PtyTerminal& t) {
    ASSERT_TRUE(t.waitFor("Player Config:", 20s)) << t.screenText();
    ASSERT_TRUE(t.settle(200ms, 5s));
}

TEST(KeysBoxE2E, F1ListsTheKeysOfTheMainWindowAndOfTheJukeBox) {
    Program s;
    PtyTerminal t(s.p.options());
    started(t);
    t.press(tk::Key::F1);
    ASSERT_TRUE(t.waitFor("Keys: Main window", 10s)) << t.screenText();
    EXPECT_TRUE(t.contains("Tab, Shift+Tab       next or previous control")) << t.screenText();
    t.press(tk::Key::End);  // the list has the focus: its last rows
    ASSERT_TRUE(t.waitFor("the settings (quorvane.ini)", 10s)) << t.screenText();
    EXPECT_TRUE(t.contains("Ctrl+\\")) << t.screenText();
    t.press(tk::Key::Enter);
    // The box must be gone before the next key, or Alt+J would go to it and not to the main
    // window.
    ASSERT_TRUE(t.waitUntil([&] { return !t.contains("Keys: Main window"); }, 10s)) << t.screenText();
    t.alt('j');
    ASSERT_TRUE(t.waitFor("Quorvane 1.40 Jukebox", 10s)) << t.screenText();
    t.press(tk::Key::F1);
    ASSERT_TRUE(t.waitFor("Keys: JukeBox", 10s)) << t.screenText();
    EXPECT_TRUE(t.contains("shuffle the queue")) << t.screenText();
    t.press(tk::Key::Esc);
    ASSERT_TRUE(t.waitUntil([&] { return !t.contains("Keys: JukeBox"); }, 10s)) << t.screenText();
    EXPECT_TRUE(t.contains("Quorvane 1.40 Jukebox"));
    // The first Esc closed only the Keys box; this one is for the JukeBox, so that Alt+X is typed
    // in the main window.
    t.press(tk::Key::Esc);
    t.alt('x');
    EXPECT_EQ(t.waitExit(20s), 0);
}

TEST(SettingsE2E, F2OpensTheSettingsAndOkWritesQuorvaneIniBesideDulvoCfg) {
    Program s;
    PtyTerminal t(s.p.options());
    started(t);
    t.press(tk::Key::F2);
    ASSERT_TRUE(t.waitFor("Long names in Rename", 10s)) << t.screenText();
    EXPECT_TRUE(t.contains("Hold the player's screen:")) << t.screenText();
    t.alt('l');
    t.alt('k');
    t.press(tk::Key::Enter);
    // The keys are only bytes sent to the terminal, so the file is read once the window has
    // closed, not straight after Enter.
    ASSERT_TRUE(t.waitUntil([&] { return !t.contains("Long names in Rename"); }, 10s)) << t.screenText();
    const std::vector<std::string> lines = qvtest::fileLines(s.ini());
    EXPECT_NE(std::find(lines.begin(), lines.end(), "long-names = yes"), lines.end()) << qvtest::fileText(s.ini());
    EXPECT_NE(std::find(lines.begin(), lines.end(), "keep-queue = yes"), lines.end()) << qvtest::fileText(s.ini());
    // No key touched this setting: OK writes the settings left alone too, with their present
    // value.
    EXPECT_NE(std::find(lines.begin(), lines.end(), "natural-order = no"), lines.end()) << qvtest::fileText(s.ini());
    t.alt('x');
    EXPECT_EQ(t.waitExit(20s), 0);
}

struct BadFile {
    const char* what;
    std::function<void(const fs::path&)> make;
    const char* said;  // after the file's path
};

void PrintTo(const BadFile& b, std::ostream* out) { *out << b.what; }

class BadSettingsE2E : public ::testing::TestWithParam<BadFile> {};

// The program starts and works with the defaults; the one line is on the terminal when it has
// ended, the window having covered the terminal until then.
TEST_P(BadSettingsE2E, IsOneLineAtTheStartAndTheProgramGoesOn) {
    const BadFile& b = GetParam();
    Program s;
    // The file has to be there before the terminal starts the program, which reads it at the
    // start.
    b.make(s.ini());
    PtyOptions o = s.p.options(25, 200);
    PtyTerminal t(o);
    started(t);
    t.press(tk::Key::F2);  // the defaults
    ASSERT_TRUE(t.waitFor("[ ] Long names in Rename", 10s)) << t.screenText();
    t.press(tk::Key::Esc);
    ASSERT_TRUE(t.waitUntil([&] { return !t.contains("Long names in Rename"); }, 10s)) << t.screenText();
    t.alt('x');
    ASSERT_EQ(t.waitExit(20s), 0);
    const std::string line = "quorvane: " + s.ini().string() + " " + b.said;
    EXPECT_EQ(t.line(0), line) << t.screenText();
    // An empty second row shows that the message is neither wrapped nor followed by another.
    EXPECT_EQ(t.line(1), "") << t.screenText();
}

const BadFile kBadFiles[] = {
    {"an unknown key", [](const fs::path& p) { std::ofstream(p) << "# mine\ncolour = blue\n"; },
     "line 2: \"colour\" is not a setting of this program; the line is kept"},
    {"binary", [](const fs::path& p) { std::ofstream(p, std::ios::binary) << std::string("\x7f" "ELF\x02\x01\0\0", 8); },
     "is not a text file (line 1 holds a control byte); the settings are the defaults, and it is not written over"},
    {"a directory", [](const fs::path& p) { fs::create_directory(p); },
     "is a directory, not a file; the settings are the defaults, and it is not written over"},
};

INSTANTIATE_TEST_SUITE_P(Files, BadSettingsE2E, ::testing::ValuesIn(kBadFiles), qvtest::NamedByWhat{});

TEST(SettingsE2E, HelpNamesTheSettingsFileAndWhatIsWrongWithIt) {
    Program s;
    std::ofstream(s.ini()) << "long-names = perhaps\n";
    PtyOptions o = s.p.options(40, 200);
    // Added to the usual arguments. With --help the program ends by itself, so the test types
    // nothing and waits for the exit before it reads the screen.
    o.argv.push_back("--help");
    PtyTerminal t(o);
    EXPECT_EQ(t.waitExit(20s), 0) << t.screenText();
    EXPECT_TRUE(t.contains("Settings: " + s.ini().string() + " (F2 in the main window)")) << t.screenText();
    // A known key with a bad value falls back to no and is reported, and the exit status is still
    // 0.
    EXPECT_TRUE(t.contains("line 1: \"perhaps\" is not yes or no, so long-names is no")) << t.screenText();
    EXPECT_TRUE(t.contains("F1 in any window lists its keys")) << t.screenText();
    EXPECT_EQ(qvtest::fileText(s.ini()), "long-names = perhaps\n") << "--help writes nothing";
}

}  // namespace
