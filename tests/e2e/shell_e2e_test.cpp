// DOS (Alt+O): the user's own shell, interactive, with the notice to type EXIT; EXIT, exit or
// Ctrl+D brings the window back to the directory it showed, whatever the shell did, and the
// user's files and start-up files are as they were.
#include <gtest/gtest.h>

#include <fstream>
#include <map>

#include "installed_program.h"
#include "screen_cells.h"

namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;
using qvtest::InstalledProgram;
using qvtest::PtyTerminal;

// Every file and directory under root with its contents.
std::map<std::string, std::string> snapshot(const fs::path& root) {
    std::map<std::string, std::string> tree;
    for (const auto& e : fs::recursive_directory_iterator(root)) {
        tree[fs::relative(e.path(), root).string()] = e.is_regular_file() ? qvtest::fileText(e.path()) : "";
    }
    return tree;
}

void write(const fs::path& path, std::string_view text) {
    std::ofstream(path, std::ios::binary) << text;
}

// The cursor stands after a prompt on the row below the one that starts with answer.
bool promptAfter(const PtyTerminal& t, const std::string& answer) {
    const int row = t.cursorRow();
    return row > 0 && t.row(row - 1).starts_with(answer) && t.cursorCol() > 0;
}

struct ShellCase {
    const char* name;
    const char* shell;
    const char* userRc;  // what the user's start-up file set, as the shell read it
    const char* leave;   // what the user types to come back
};

void PrintTo(const ShellCase& c, std::ostream* out) { *out << c.name; }

class ShellE2E : public ::testing::TestWithParam<ShellCase> {};

TEST_P(ShellE2E, RunsTheUsersShellAndComesBackToTheDirectoryItShowed) {
    const ShellCase& c = GetParam();
    InstalledProgram p;
    p.touch("SONG.MOD", "song");
    p.useRecordingSet();
    const fs::path home = p.dir() / "home", tmp = p.dir() / "tmp";
    fs::create_directories(home);
    fs::create_directories(tmp);
    write(home / ".bashrc", "QV_USER_RC=bashrc\n");
    write(home / ".shrc", "QV_USER_RC=shrc\n");
    write(home / "notes.txt", "mine\n");
    const auto homeBefore = snapshot(home), musicBefore = snapshot(p.music());

    qvtest::PtyOptions o = p.options();
    o.env.push_back(std::string("SHELL=") + c.shell);
    o.env.push_back("HOME=" + home.string());
    o.env.push_back("ENV=" + (home / ".shrc").string());
    o.env.push_back("TMPDIR=" + tmp.string());
    // bash's own history of the session goes beside the program, so that HOME shows only what
    // Quorvane did to it.
    o.env.push_back("HISTFILE=" + (p.dir() / "history").string());
    PtyTerminal t(o);
    const auto dirRows = qvtest::dirListFor(fs::canonical(p.music()));
    ASSERT_TRUE(t.waitUntil([&] { return qvtest::dirListRows(t) == dirRows; }, 20s)) << t.screenText();

    t.alt('o');
    // The notice, then the shell's prompt after it.
    ASSERT_TRUE(t.waitUntil([&] {
        return t.contains("Type EXIT to return to Quorvane v1.40") && !t.altScreen() && t.cursorCol() > 0;
    }, 20s)) << t.screenText();
    t.type("cd / && echo \"rc-$QV_USER_RC-in-$PWD\"\r");
    const std::string answer = std::string("rc-") + c.userRc + "-in-/";
    ASSERT_TRUE(t.waitFor(answer, 20s)) << t.screenText();
    // The next prompt, on the line after the answer. bash's line editor takes the terminal out of
    // line mode before it draws its prompt; a Ctrl+D typed before that is a line-mode end of
    // file, which the editor later reads as a NUL and the shell goes on.
    ASSERT_TRUE(t.waitUntil([&] { return promptAfter(t, answer); }, 20s)) << t.screenText();
    t.type(c.leave);

    ASSERT_TRUE(t.waitUntil([&] { return t.altScreen() && qvtest::dirListRows(t) == dirRows; }, 20s))
        << t.screenText();
    EXPECT_EQ(qvtest::fileListRows(t)[0], "SONG.MOD");
    EXPECT_EQ(snapshot(home), homeBefore);
    EXPECT_EQ(snapshot(p.music()), musicBefore);
    EXPECT_TRUE(fs::is_empty(tmp)) << "the shell's start-up file is left in TMPDIR";
    EXPECT_TRUE(p.runs().empty());
    t.alt('x');
    ASSERT_EQ(t.waitExit(20s), 0) << t.screenText();
    EXPECT_EQ(t.unrestored(), "");
}

INSTANTIATE_TEST_SUITE_P(Shells, ShellE2E,
                         ::testing::Values(ShellCase{"BashEXIT", "/bin/bash", "bashrc", "EXIT\r"},
                                           ShellCase{"ShEXIT", "/bin/sh", "shrc", "EXIT\r"},
                                           ShellCase{"BashExitInLowerCase", "/bin/bash", "bashrc", "exit\r"},
                                           ShellCase{"BashCtrlD", "/bin/bash", "bashrc", "\x04"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
