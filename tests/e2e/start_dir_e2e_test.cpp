// `quorvane DIR`: the window opens on DIR, named as a Linux path (absolute or relative) or a DOS
// path, in place of the default Player Set's startup directory, for this start only. A DIR that
// names no directory ends the program with one line and status 2 before the terminal is touched.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cctype>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <ostream>
#include <string>

#include "installed_program.h"
#include "support/case_name.h"
#include "support/program_world.h"

namespace {

using namespace std::chrono_literals;
using qvtest::InstalledProgram;
using qvtest::ProgramWorld;
using qvtest::PtyOptions;
using qvtest::PtyTerminal;

// music/given holds GIVEN.MOD; the default set "Rec" enters music/start, the set "Set2" music/other.
struct StartDirProgram {
    InstalledProgram p;
    StartDirProgram() {
        p.touch("given/GIVEN.MOD");
        p.touch("start/START.MOD");
        p.touch("other/OTHER.MOD");
        p.touch("NOTDIR.MOD");
        p.addRecordingPlayer("rec");
        p.writeConfig({ProgramWorld::playerSet("Rec", "rec", "*.MOD", "", InstalledProgram::dosPath(p.music() / "start"), 1),
                       ProgramWorld::playerSet("Set2", "rec", "*.MOD", "", InstalledProgram::dosPath(p.music() / "other"))});
    }
    PtyOptions startingIn(const std::string& dir, int cols = 80) const {
        PtyOptions o = p.options(25, cols);
        o.argv.push_back(dir);
        return o;
    }
};

struct Given {
    const char* what;
    std::function<std::string(const InstalledProgram&)> dir;
};
void PrintTo(const Given& g, std::ostream* os) { *os << g.what; }

class StartDirE2E : public ::testing::TestWithParam<Given> {};

TEST_P(StartDirE2E, OpensOnTheDirectoryThenASetChosenEntersItsOwn) {
    StartDirProgram s;
    PtyTerminal t(s.startingIn(GetParam().dir(s.p)));
    // The whole window: its file list, the directory list on DIR, the Player Config box.
    const auto whole = [&] { return t.contains("GIVEN.MOD") && t.contains("given") && t.contains("Player Config:"); };
    ASSERT_TRUE(t.waitUntil(whole, 20s)) << t.screenText();
    EXPECT_FALSE(t.contains("START.MOD")) << t.screenText();
    // From the file list to the Player Config box, then the next set.
    t.press(tk::Key::Tab);
    t.press(tk::Key::Down);
    ASSERT_TRUE(t.waitFor("OTHER.MOD", 20s)) << t.screenText();
    t.alt('x');
    EXPECT_EQ(t.waitExit(20s), 0) << t.screenText();
    EXPECT_EQ(t.unrestored(), "");
}

INSTANTIATE_TEST_SUITE_P(
    Paths, StartDirE2E,
    ::testing::Values(Given{"Linux absolute", [](const InstalledProgram& p) { return (p.music() / "given").string(); }},
                      Given{"Linux relative", [](const InstalledProgram&) { return "./start/../given/"; }},
                      Given{"DOS", [](const InstalledProgram& p) { return InstalledProgram::dosPath(p.music() / "given"); }},
                      Given{"DOS in lower case",
                            [](const InstalledProgram& p) {
                                std::string dos = InstalledProgram::dosPath(p.music() / "given");
                                for (char& c : dos) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
                                return dos;
                            }}),
    qvtest::NamedByWhat());

TEST(StartDirE2E, WithoutDirTheDefaultSetsStartupDirectoryIsEntered) {
    StartDirProgram s;
    PtyTerminal t(s.p.options());
    ASSERT_TRUE(t.waitFor("START.MOD", 20s)) << t.screenText();
    t.alt('x');
    EXPECT_EQ(t.waitExit(20s), 0) << t.screenText();
}

struct Refused {
    const char* what;
    std::function<std::string(const InstalledProgram&)> dir;
    std::string reason;
};
void PrintTo(const Refused& r, std::ostream* os) { *os << r.what; }

class RefusedStartDirE2E : public ::testing::TestWithParam<Refused> {};

// The pseudo-terminal shows stderr: one line, and nothing else was sent to the terminal.
TEST_P(RefusedStartDirE2E, EndsWithOneLineAndStatusTwoWithoutTouchingTheTerminal) {
    StartDirProgram s;
    const std::string dir = GetParam().dir(s.p);
    PtyTerminal t(s.startingIn(dir, 200));  // the line unbroken
    EXPECT_EQ(t.waitExit(20s), 2) << t.screenText();
    const std::string message = "quorvane: cannot start in " + dir + ": " + GetParam().reason;
    EXPECT_EQ(t.outputBytes(), message.size() + 2) << "the line and CR LF only\n" << t.screenText();
    EXPECT_EQ(t.line(0), message) << t.screenText();
    EXPECT_EQ(t.unrestored(), "");
}

INSTANTIATE_TEST_SUITE_P(
    Missing, RefusedStartDirE2E,
    ::testing::Values(Refused{"missing relative", [](const InstalledProgram&) { return "no-such-dir"; },
                              "No such file or directory"},
                      Refused{"missing absolute",
                              [](const InstalledProgram& p) { return (p.music() / "gone" / "deeper").string(); },
                              "No such file or directory"},
                      Refused{"missing DOS",
                              [](const InstalledProgram& p) { return InstalledProgram::dosPath(p.music() / "GONE"); },
                              "No such file or directory"},
                      Refused{"a file", [](const InstalledProgram&) { return "NOTDIR.MOD"; }, "Not a directory"}),
    qvtest::NamedByWhat());

// A DIR whose name holds a terminal command (here: set the window title) is named in the message
// as the screen shows such names, so the command never reaches the terminal.
TEST(StartDirE2E, AControlCharacterInDirIsShownNotSent) {
    StartDirProgram s;
    PtyTerminal t(s.startingIn("no\x1b]0;PWNED\x07", 200));
    EXPECT_EQ(t.waitExit(20s), 2) << t.screenText();
    EXPECT_EQ(t.line(0), "quorvane: cannot start in no\u2190]0;PWNED\u2022: No such file or directory")
        << t.screenText();
}

TEST(StartDirE2E, HelpShowsDirTheKeysAndTheFileInUse) {
    InstalledProgram p;
    PtyOptions o = p.options();
    o.argv.push_back("--help");
    o.rows = 40;
    o.cols = 200;
    PtyTerminal t(o);
    EXPECT_EQ(t.waitExit(20s), 0) << t.screenText();
    for (const std::string& text : {std::string("Usage: quorvane [DIR]"), std::string("DIR: start in this directory"),
                                   std::string("Enter plays the selected"), std::string("press Create first"),
                                   "Player Sets: " + p.config().string(),
                                   std::string("(the program's directory is yours and writable, so it is made there"),
                                   std::string("See quorvane(1)")})
        EXPECT_TRUE(t.contains(text)) << text << "\n" << t.screenText();
    EXPECT_FALSE(std::filesystem::exists(p.config())) << "--help makes nothing";
}

// The paths --help names hold what a directory's name holds: a terminal command in it (here: set
// the window title) goes out as the screen shows such names, in the file named and in the why.
TEST(StartDirE2E, HelpShowsControlCharactersInPathsNotSends) {
    InstalledProgram p;
    const std::filesystem::path odd = p.dir() / "odd\x1b]0;PWNED\x07" "dir";
    std::filesystem::create_directories(odd);
    std::filesystem::copy_file(p.program(), odd / "quorvane");
    const std::filesystem::path answer = p.dir() / "answer.txt";
    // The second time a per-user file is there, under the odd name too, and that one is used.
    std::filesystem::create_directories(odd / "config" / "quorvane");
    for (const std::string& home : {std::string(), "XDG_CONFIG_HOME='" + (odd / "config").string() + "' "}) {
        const std::string command = home + "'" + (odd / "quorvane").string() + "' --help > '" + answer.string() + "'";
        ASSERT_EQ(std::system(command.c_str()), 0) << command;
        const std::string text = qvtest::fileText(answer);
        EXPECT_EQ(text.find_first_of("\x1b\x07"), std::string::npos) << text;
        EXPECT_NE(text.find("odd\u2190]0;PWNED\u2022" "dir"), std::string::npos) << text;
        std::ofstream(odd / "config" / "quorvane" / "DULVO.CFG").put('\0');
    }
}

// An answer written to a full disk is reported, not taken for a success.
TEST(StartDirE2E, AnAnswerThatCannotBeWrittenFails) {
    InstalledProgram p;
    const std::filesystem::path errors = p.dir() / "errors.txt";
    for (const char* option : {"--version", "--help"}) {
        const std::string command = "'" + p.program().string() + "' " + option + " > /dev/full 2> '" + errors.string() + "'";
        const int status = std::system(command.c_str());
        ASSERT_TRUE(WIFEXITED(status)) << option;
        EXPECT_EQ(WEXITSTATUS(status), 1) << option;
        EXPECT_EQ(qvtest::fileText(errors), "quorvane: cannot write the answer: No space left on device\n") << option;
    }
}

}  // namespace
