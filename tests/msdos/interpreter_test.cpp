// The real command interpreter: players through /bin/sh with a recording player on a temporary
// PATH, and the interactive shell fed from a pipe.
#include "msdos/interpreter.h"
#include "msdos_testing/recording_interpreter.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <pty.h>
#include <signal.h>
#include <sys/stat.h>
#include <termios.h>

#include <fstream>
#include <sstream>
#include <vector>

#include "as_nobody.h"
#include "env_guard.h"
#include "fd_redirect.h"
#include "msdos/cp850.h"
#include "msdos/program_lookup.h"
#include "msdos/program_path.h"
#include "msdos/shell_interpreter.h"
#include "msdos/shell_start.h"
#include "support/case_name.h"
#include "temp_tree.h"

namespace {

using msdostest::EnvGuard;
using msdostest::FdRedirect;
using msdostest::TempTree;
namespace fs = std::filesystem;

// Writes the number of its arguments, then each in brackets, to $QV_ARGS_OUT.
constexpr const char* kRecorder =
    "#!/bin/sh\nprintf '%s\\n' \"$#\" > \"$QV_ARGS_OUT\"\n"
    "for a in \"$@\"; do printf '[%s]\\n' \"$a\" >> \"$QV_ARGS_OUT\"; done\n";

// Runs players through the real shell on a temporary tree. A test learns what a player received
// from the file args, which the recorder writes; when args is missing, no recorder ran.
class ShellRun : public testing::Test {
protected:
    ShellRun() {
        tree.touch("MODS/X.MOD");
        // Kept apart from the rest, so that a test can tell by looking here whether a temporary
        // file was left behind.
        tree.mkdir("tmp");
        script("bin/rec", kRecorder);
        // The tree's bin comes first, so a test's script wins over a host program of the same
        // name. The system directories stay for the tools the scripts call, such as sed, stty and
        // mv.
        env.set("PATH", tree.path("bin").string() + ":/usr/bin:/bin");
        env.set("QV_ARGS_OUT", tree.path("args").string());
        env.set("TMPDIR", tree.path("tmp").string());
        auto& dos = tree.makeView(tree.table());
        dos.setCurrentDrive('C');
        dos.changeDir("C:\\MODS");
    }
    // The execute bits matter: the program lookup reports a file without them as one that cannot
    // be run.
    void script(const std::string& rel, const std::string& body) { chmod(tree.touch(rel, body).c_str(), 0755); }
    std::string args() const { return tree.read("args"); }
    // Leaves the host path of the PlayerLine unset, so the interpreter has to find the file from
    // its DOS path.
    msdos::RunOutcome run(const std::string& program, const std::string& path, const std::string& switches = "") {
        return shell.run(msdos::PlayerLine{program, path, switches});
    }
    // Searches the whole tree, because a command smuggled in through a file name would create its
    // file in whatever directory the shell was in.
    bool anyFileNamed(const std::string& name) const {
        for (auto& p : fs::recursive_directory_iterator(tree.root()))
            if (p.path().filename() == name) return true;
        return false;
    }

    TempTree tree;
    EnvGuard env;
    msdos::ShellInterpreter shell{tree.view()};
};

class FileNames : public ShellRun, public testing::WithParamInterface<const char*> {};

// The exact text of args shows that the name arrived unsplit and unexpanded: a count of 2, the
// full host path, then the switch. A file x or y anywhere would mean that the shell ran the touch
// inside a name.
TEST_P(FileNames, ReachThePlayerAsOneArgumentAndRunNothing) {
    std::string name = GetParam();
    tree.touch("MODS/" + name);
    auto out = run("rec", "C:\\MODS\\" + name, "-N");
    EXPECT_TRUE(out.started);
    EXPECT_FALSE(out.interrupted);
    EXPECT_EQ(args(), "2\n[" + tree.path("MODS/" + name).string() + "]\n[-N]\n");
    EXPECT_FALSE(anyFileNamed("x"));
    EXPECT_FALSE(anyFileNamed("y"));
}

// Between them the names hold a command substitution in both spellings, quotes of both kinds, a
// variable, a wildcard, a pipe and a background mark. The one with a leading dash must not be
// taken for a switch.
INSTANTIATE_TEST_SUITE_P(Table, FileNames,
                         testing::Values("a b;$(touch x).mod", "it's \"q\" `touch y` $HOME *.mod", "-n.mod",
                                         "a|touch x&.mod"),
                         [](const auto& info) { return qvtest::caseName(info.param); });

// Only an existing host file reaches a player: DOS text would name another file, or none.
TEST_F(ShellRun, AFileWithNoHostPathRunsNothingAndSaysWhy) {
    // A backslash is an ordinary character in a host file name, so this is a single file in MODS.
    // Code that handed the DOS text on as it stands would find it and run the player.
    tree.touch("MODS/C:\\GONE\\X.MOD");  // what the DOS text names in the current directory
    struct Case {
        const char* dos;
        const char* reason;
    };
    // The reason tells which part is missing: GONE is a directory that does not exist, while MODS
    // exists and only the file in it does not. It names the file without its directory.
    for (const Case& c : {Case{"C:\\GONE\\X.MOD", "X.MOD: path not found"},
                          Case{"C:\\MODS\\NONE.MOD", "NONE.MOD: file not found"}}) {
        auto out = run("rec", c.dos);
        EXPECT_FALSE(out.started) << c.dos;
        EXPECT_EQ(out.reason, c.reason);
        EXPECT_FALSE(tree.exists("args")) << c.dos;
    }
}

TEST_F(ShellRun, AFileInADirectoryThatCannotBeEnteredRunsNothing) {
    // The check below runs as an unprivileged user, who must be able to get into the tree for the
    // refusal to come from NOX alone.
    chmod(tree.root().c_str(), 0777);
    tree.touch("MODS/NOX/X.MOD");
    tree.touch("MODS/C:\\MODS\\NOX\\X.MOD");
    // Others may read the directory but not enter it: X.MOD can be seen in a listing, yet it
    // cannot be reached. Root is not held back by these bits, hence the change of user.
    chmod(tree.path("MODS/NOX").c_str(), 0744);
    // The three conditions are folded into one bool, because that is all that comes back from the
    // other user. An empty result means that there was no such user to run as.
    auto refused = msdostest::asNobody([&] {
        auto out = run("rec", "C:\\MODS\\NOX\\X.MOD");
        return !out.started && out.reason == "X.MOD: access denied" && !tree.exists("args");
    });
    if (!refused) GTEST_SKIP() << "no unprivileged user to check with";
    EXPECT_TRUE(*refused);
}

// Two files differ only in letter case. The DOS path matches SONG.MOD exactly, so receiving
// song.mod proves that the host path in the fourth field is used without another search.
TEST_F(ShellRun, TheHostPathGivenIsWhatThePlayerGets) {
    tree.touch("MODS/SONG.MOD");
    tree.touch("MODS/song.mod");
    auto out = shell.run(msdos::PlayerLine{"rec", "C:\\MODS\\SONG.MOD", "", tree.path("MODS/song.mod").string()});
    EXPECT_TRUE(out.started);
    EXPECT_EQ(args(), "1\n[" + tree.path("MODS/song.mod").string() + "]\n");
}

// A player may move or make directories: within a look, a path walked before the run is walked
// afresh after it.
TEST_F(ShellRun, WhatAPlayerChangesIsSeenAfterItsRunEvenWithinOneLook) {
    // Renames the directory that holds the file it is given, so C:\MODS becomes C:\MOVED while the
    // player runs.
    script("bin/mover", "#!/bin/sh\nmv \"$(dirname \"$1\")\" \"$(dirname \"$1\")/../MOVED\"\n");
    const msdos::DosView::Look look(tree.view());
    // This walks the path before the run. Without it there would be no earlier answer that could
    // wrongly be given again at the end.
    ASSERT_TRUE(tree.view().isDirectory("C:\\MODS"));
    EXPECT_TRUE(run("mover", "C:\\MODS\\X.MOD").started);
    ASSERT_TRUE(tree.exists("MOVED/X.MOD"));
    EXPECT_FALSE(tree.view().isDirectory("C:\\MODS"));
}

// Whether the program can be run is found out before anything runs, so that any exit status
// is the player's own, 127 and 126 too: a wrapper whose inner player is missing, a player that
// says so itself. The shell's own failures come from the lookup, and then nothing runs.
TEST_F(ShellRun, AProgramThatCannotBeFoundOrRunIsReportedByNameAndAPlayersOwnStatusIsNot) {
    tree.touch("bin/noexec", "#!/bin/sh\n");
    tree.mkdir("bin/adir");
    script("bin/three", "#!/bin/sh\nexit 3\n");
    script("bin/wrapper", "#!/bin/sh\nno-such-inner-player \"$@\"\n");
    script("bin/own126", "#!/bin/sh\nexit 126\n");
    script("bin/own127", "#!/bin/sh\necho ran > \"$QV_ARGS_OUT\"; exit 127\n");
    struct Case {
        std::string program;
        bool failed;
        std::string reason;
    };
    // The reason repeats the program as typed but without its switches: "noexec -x" gives "noexec:
    // ...". The wrapper ends with 127 because its inner player is missing, and still counts as
    // started. OWN127 has to stay the last row, since the check after the loop reads what it
    // wrote.
    for (const Case& c : {Case{"NOSUCHPLAYER", true, "NOSUCHPLAYER: program not found"},
                          Case{tree.path("bin/noexec").string(), true, tree.path("bin/noexec").string() + ": program cannot be run"},
                          Case{"noexec -x", true, "noexec: program cannot be run"},
                          Case{"NOEXEC", true, "NOEXEC: program cannot be run"},
                          Case{tree.path("bin/adir").string(), true, tree.path("bin/adir").string() + ": program cannot be run"},
                          Case{tree.path("bin/none").string(), true, tree.path("bin/none").string() + ": program not found"},
                          Case{"C:\\NOWHERE\\XMP", true, "C:\\NOWHERE\\XMP: program not found"},
                          Case{"three -x", false, ""}, Case{"rec", false, ""}, Case{"wrapper", false, ""},
                          Case{"own126", false, ""}, Case{"OWN127", false, ""}}) {
        // Without this, the args of an earlier row would make a program that never ran look as if
        // it had.
        fs::remove(tree.path("args"));
        auto out = run(c.program, "C:\\MODS\\X.MOD");
        EXPECT_EQ(out.started, !c.failed) << c.program;
        EXPECT_EQ(out.programFailed, c.failed) << c.program;
        EXPECT_EQ(out.failed(), c.failed) << c.program;
        EXPECT_EQ(out.reason, c.reason) << c.program;
        if (c.failed) {
            EXPECT_FALSE(tree.exists("args")) << c.program << " ran";
        }
    }
    EXPECT_EQ(args(), "ran\n");  // own127 ran
}

// A line the shell cannot read ends it with status 2 before anything runs; a player may exit 2
// as well. The line is put to the shell first, so only the first is a failure, and it says why.
TEST_F(ShellRun, ALineTheShellCannotReadIsRefusedAndAPlayersStatusTwoIsNot) {
    script("bin/two", "#!/bin/sh\necho ran > \"$QV_ARGS_OUT\"; exit 2\n");
    struct Case {
        const char* program;
        const char* switches;
        std::string reason;
    };
    // The text after "command line cannot be run: " is the shell's own message, here in the
    // wording of dash. The third row shows that the program field reaches the shell unquoted, just
    // as the switches do.
    for (const Case& c : {Case{"rec", "-a \"b", "command line cannot be run: Syntax error: Unterminated quoted string"},
                          Case{"rec", "$(", "command line cannot be run: Syntax error: end of file unexpected (expecting \")\")"},
                          Case{"rec (", "", "command line cannot be run: Syntax error: word unexpected (expecting \")\")"}}) {
        auto out = run(c.program, "C:\\MODS\\X.MOD", c.switches);
        EXPECT_TRUE(out.failed()) << c.switches;
        EXPECT_FALSE(out.started) << c.switches;
        EXPECT_EQ(out.reason, c.reason) << c.switches;
        EXPECT_FALSE(tree.exists("args")) << c.switches;
    }
    // The same kind of switches with the quote closed: the line passes the syntax check, the
    // player runs, and its exit status 2 is not taken for the shell's.
    auto out = run("two", "C:\\MODS\\X.MOD", "-a \"b c\"");
    EXPECT_FALSE(out.failed()) << out.reason;
    EXPECT_EQ(args(), "ran\n");
}

// The shell splits the switches, so the quoted pair stays together: the file, -a, "b c" and -v
// make 4 arguments. The path carries the name as the host spells it, not as it was asked for.
TEST_F(ShellRun, TheFileIsFoundIgnoringCaseAndSwitchesGoToTheShellAsTyped) {
    tree.touch("MODS/Song.mod");
    run("rec", "c:\\mods\\SONG.MOD", "-a \"b c\" -v");
    EXPECT_EQ(args(), "4\n[" + tree.path("MODS/Song.mod").string() + "]\n[-a]\n[b c]\n[-v]\n");
}

struct ProgramCase {
    const char* program;
    const char* firstArgs;  // what rec received before the file
};

class ProgramNames : public ShellRun, public testing::WithParamInterface<ProgramCase> {};

// Switches typed after the program's name come before the file, so they are looked for at the
// start of the arguments.
TEST_P(ProgramNames, AreFoundAsTypedIgnoringCaseOrAsDosPaths) {
    tree.touch("MODS/SONG.MOD");
    script("tools/Player", kRecorder);
    auto out = run(GetParam().program, "C:\\MODS\\SONG.MOD");
    EXPECT_TRUE(out.started);
    // Skips the first line, which holds the count, and compares as many characters as are
    // expected: for "  REC -q" the text after "2\n" must begin with "[-q]".
    EXPECT_EQ(args().substr(args().find('\n') + 1, std::string(GetParam().firstArgs).size()), GetParam().firstArgs)
        << GetParam().program;
}

// Leading spaces are skipped, an .EXE ending is dropped when the name has no match with it, and a
// DOS path is followed through the drive to tools/Player.
INSTANTIATE_TEST_SUITE_P(Table, ProgramNames,
                         testing::Values(ProgramCase{"rec", ""}, ProgramCase{"REC", ""}, ProgramCase{"Rec.EXE", ""},
                                         ProgramCase{"  REC -q", "[-q]"}, ProgramCase{"C:\\TOOLS\\PLAYER", ""},
                                         ProgramCase{"c:\\tools\\player -z", "[-z]"}),
                         [](const auto& info) { return qvtest::caseName(info.param.program); });

// A program written as a host path and stored upper-cased, as the editor stores it.
TEST_F(ShellRun, AProgramGivenByAHostPathInAnyCaseIsFoundComponentByComponent) {
    script("Tools/Bin/Player", kRecorder);
    const std::string file = tree.path("MODS/X.MOD").string();
    // Upper-casing changes the whole path, the directories above the tree included, so the search
    // has to match every component from the root down. The third spelling adds "." and "..", which
    // must be resolved on the way.
    for (const std::string& written : {tree.path("Tools/Bin/Player").string(),
                                       msdos::upcase(tree.path("Tools/Bin/Player").string()),
                                       msdos::upcase(tree.path("Tools/./Bin/../Bin/Player").string())}) {
        fs::remove(tree.path("args"));
        auto out = run(written + " -q", "C:\\MODS\\X.MOD");
        EXPECT_FALSE(out.failed()) << written << ": " << out.reason;
        EXPECT_EQ(args(), "2\n[-q]\n[" + file + "]\n") << written;
    }
    // Every directory exists here and only the last name does not. The reason shows the path as it
    // was written, not the part that was found.
    auto out = run(msdos::upcase(tree.path("Tools/Bin/Nothing").string()), "C:\\MODS\\X.MOD");
    EXPECT_TRUE(out.programFailed);
    EXPECT_EQ(out.reason, msdos::upcase(tree.path("Tools/Bin/Nothing").string()) + ": program not found");
}

// xmp is in both a and own, and gusmod in both own and lib, so the results show the order: PATH
// first, then the own directories in the order given.
TEST(ProgramLookup, TriesPathThenThePathIgnoringCaseThenTheProgramsOwnDirectories) {
    TempTree tree;
    auto exec = [&](const std::string& rel) { chmod(tree.touch(rel, "#!/bin/sh\n").c_str(), 0755); };
    exec("a/xmp");
    exec("b/Helper");
    exec("own/gusmod");
    exec("own/xmp");
    exec("lib/gusmod");
    exec("lib/Helper2");
    tree.touch("a/plain");  // not executable
    std::string path = tree.path("a").string() + ":" + tree.path("b").string();
    const std::vector<std::string> own{tree.path("own").string(), tree.path("lib").string()};
    tree.mkdir("a/adir");
    using Kind = msdos::FoundProgram::Kind;
    struct Case {
        const char* word;
        std::string shell;
        Kind kind = Kind::Runnable;
    };
    // A word that PATH holds exactly stays as typed, for the shell to find; other matches become a
    // quoted full path. "exec" and "{" belong to the shell and count as runnable though no file
    // has these names, but only in their own spelling, so "EXEC" is not found. A directory on the
    // PATH is no program, and a plain file is one that cannot be run.
    for (const auto& c : {Case{"xmp", "xmp"}, Case{"XMP", msdos::shellQuote(tree.path("a/xmp").string())},
                          Case{"HELPER", msdos::shellQuote(tree.path("b/Helper").string())},
                          Case{"gusmod", msdos::shellQuote(tree.path("own/gusmod").string())},
                          Case{"GUSMOD.EXE", msdos::shellQuote(tree.path("own/gusmod").string())},
                          Case{"helper2", msdos::shellQuote(tree.path("lib/Helper2").string())},
                          Case{"PLAIN", "PLAIN", Kind::CannotRun}, Case{"plain", "plain", Kind::CannotRun},
                          Case{"adir", "adir", Kind::NotFound}, Case{"nothing", "nothing", Kind::NotFound},
                          Case{"./rel/x", "./rel/x", Kind::NotFound}, Case{"exec", "exec"}, Case{"{", "{"},
                          Case{"EXEC", "EXEC", Kind::NotFound}}) {
        const msdos::FoundProgram found = msdos::findProgram(tree.view(), c.word, path, own);
        EXPECT_EQ(found.shellText, c.shell) << c.word;
        EXPECT_EQ(found.kind, c.kind) << c.word;
    }
    // Nothing can be escaped inside single quotes, so the quoted text is closed, an escaped quote
    // is added, and the quoting is opened again.
    EXPECT_EQ(msdos::shellQuote("it's"), "'it'\\''s'");
}

// A package installs the program as <prefix>/bin/<name> and its own players in
// <prefix>/lib/<name>; this test program stands for it.
TEST(ProgramLookup, TheOwnDirectoriesAreBesideTheProgramThenItsLibDirectory) {
    // The kernel keeps this link to the running executable, so the expected directories do not
    // depend on how or from where the test was started. A program at /usr/bin/name would give
    // /usr/bin and /usr/lib/name.
    const fs::path exe = fs::read_symlink("/proc/self/exe");
    const std::vector<std::string> dirs = msdos::hostProgramDirs();
    ASSERT_EQ(dirs.size(), 2u);
    EXPECT_EQ(dirs[0], exe.parent_path().string());
    EXPECT_EQ(dirs[1], (exe.parent_path().parent_path() / "lib" / exe.filename()).string());
}

// The program's path is the one the view gives its file, and none when no drive shows it.
TEST(ProgramPath, IsTheProgramsFileAsTheViewShowsIt) {
    const std::string exe = fs::read_symlink("/proc/self/exe").string();
    const msdos::DosView everything(msdos::DriveTable::shipped());
    const std::string shown = msdos::programPath(everything);
    EXPECT_EQ(shown, everything.toDos(exe).value_or("(none)"));
    EXPECT_EQ(shown.substr(0, 3), "C:\\");
    // This view shows only the temporary tree, and the test program lies outside it, so there is
    // no DOS path to give and the text is empty.
    TempTree tree;
    EXPECT_EQ(msdos::programPath(tree.view()), "");
}

// The script sends itself the signal that Ctrl-C would send, so no terminal is needed. The second
// player shows that a nonzero exit status alone is not an interruption.
TEST_F(ShellRun, CtrlCEndingThePlayerIsReportedAsAnInterruption) {
    script("bin/quit", "#!/bin/sh\nkill -INT $$\nsleep 5\n");
    script("bin/fine", "#!/bin/sh\nexit 3\n");
    auto out = run("quit", "C:\\MODS\\X.MOD");
    EXPECT_TRUE(out.started);
    EXPECT_TRUE(out.interrupted);
    EXPECT_FALSE(run("fine", "C:\\MODS\\X.MOD").interrupted);
}

// The trailing "true" takes the file's path as its argument, so the path is not run as a command.
// "resumed" can only be written after the stopped shell has been continued; otherwise the run
// would never return.
TEST_F(ShellRun, AStoppedPlayerIsContinued) {
    // The program field goes to the shell as typed, so the shell itself stops here.
    auto out = run("kill -TSTP $$; echo resumed > \"$QV_ARGS_OUT\"; true", "C:\\MODS\\X.MOD");
    EXPECT_TRUE(out.started);
    EXPECT_EQ(args(), "resumed\n");
}

// Bits of /proc's SigIgn mask for SIGINT, SIGQUIT and SIGTSTP.
constexpr unsigned long kTerminalSignalBits = 1ul << (SIGINT - 1) | 1ul << (SIGQUIT - 1) | 1ul << (SIGTSTP - 1);

// Ignored signals stay ignored across an exec, so the player's own SigIgn mask shows whether the
// interpreter had left any of them ignored in the child.
TEST_F(ShellRun, ThePlayerGetsTheTerminalSignalsAtTheirDefaultsAndWeGetOursBack) {
    script("bin/sigs", "#!/bin/sh\nsed -n 's/^SigIgn:\\t//p' /proc/$$/status > \"$QV_ARGS_OUT\"\n");
    struct sigaction mine {}, before {}, after {};
    // A handler of the test's own, distinct from both the default and ignore, so that putting back
    // anything else would be noticed.
    mine.sa_handler = [](int) {};
    sigaction(SIGINT, &mine, &before);
    run("sigs", "C:\\MODS\\X.MOD");
    // One call does two things: it fetches the handler the run left in place and restores the one
    // from before the test.
    sigaction(SIGINT, &before, &after);
    EXPECT_EQ(after.sa_handler, mine.sa_handler);
    // The mask is printed in hexadecimal with signal n at bit n - 1, so SIGINT (2) is 0x2 and
    // SIGQUIT (3) is 0x4.
    unsigned long ignored = std::stoul(args(), nullptr, 16);
    EXPECT_EQ(ignored & kTerminalSignalBits, 0u) << args();
}

TEST_F(ShellRun, TheTerminalModeIsPutBackWhateverThePlayerLeft) {
    int master = -1, slave = -1;
    ASSERT_EQ(openpty(&master, &slave, nullptr, nullptr, nullptr), 0);
    {
        // Standard input becomes the pseudo-terminal for this block only, and is put back before
        // the terminal is closed below.
        FdRedirect in(STDIN_FILENO, slave);
        termios mode{};
        tcgetattr(STDIN_FILENO, &mode);
        // Sets both flags explicitly, so that finding them set after the run means they were
        // restored.
        mode.c_lflag |= ICANON | ECHO;
        tcsetattr(STDIN_FILENO, TCSANOW, &mode);
        script("bin/raw", "#!/bin/sh\nstty raw -echo\nstty -a > \"$QV_ARGS_OUT\"\n");
        run("raw", "C:\\MODS\\X.MOD");
        // Makes sure that the player really changed the terminal; otherwise the checks below would
        // pass without anything having been put back.
        ASSERT_NE(args().find("-icanon"), std::string::npos);  // the player did go raw
        termios now{};
        tcgetattr(STDIN_FILENO, &now);
        EXPECT_TRUE(now.c_lflag & ICANON);
        EXPECT_TRUE(now.c_lflag & ECHO);
    }
    close(slave);
    close(master);
}

// The interactive shell, reading its commands from a pipe.
class InteractiveShell : public ShellRun {
protected:
    // Each start-up file leaves a mark when a shell reads it: read.bashrc for bash's own file,
    // read.env for the one a POSIX shell takes from ENV. Which mark appears tells what the shell
    // read.
    InteractiveShell() {
        tree.touch("home/.bashrc", "touch \"$QV_MARK\".bashrc\n");
        tree.touch("envfile", "touch \"$QV_MARK\".env\n");
        env.set("HOME", tree.path("home").string());
        env.set("ENV", tree.path("envfile").string());
        env.set("QV_MARK", tree.path("read").string());
    }
    msdos::RunOutcome shellWithInput(const std::string& shellPath, const std::string& input) {
        env.set("SHELL", shellPath);
        int fds[2];
        if (pipe(fds) != 0) return {};
        // The whole input is written before there is a reader, so it must fit in the pipe's
        // buffer; a longer one would block here.
        if (write(fds[1], input.data(), input.size()) != static_cast<ssize_t>(input.size())) return {};
        // With the writing end closed, the shell meets end of file after the last command. If EXIT
        // did not work, it would otherwise wait for input for ever.
        close(fds[1]);
        // Interactive shells write their prompts to standard error, which is sent away to keep the
        // test's output readable.
        int devNull = open("/dev/null", O_WRONLY);
        msdos::RunOutcome out;
        {
            // Both redirections end with this block, so the test has its own input and error
            // output back before the descriptors are closed.
            FdRedirect in(STDIN_FILENO, fds[0]);
            FdRedirect err(STDERR_FILENO, devNull);
            out = shell.shell();
        }
        close(fds[0]);
        close(devNull);
        return out;
    }
};

struct ShellCase {
    const char* shell;
    const char* startupRead;  // which of the user's files the shell read
};

class ExitInCapitals : public InteractiveShell, public testing::WithParamInterface<ShellCase> {};

// If the shell did not know EXIT, it would report an error, read on and create MODS/after. The
// user's start-up files are compared whole, because the definition of EXIT must not be written
// into them.
TEST_P(ExitInCapitals, LeavesTheShellAndTheUsersFilesAreReadNotChanged) {
    if (access(GetParam().shell, X_OK) != 0) GTEST_SKIP() << GetParam().shell << " is not installed";
    auto out = shellWithInput(GetParam().shell, "EXIT 3\ntouch after\n");
    EXPECT_TRUE(out.started);
    EXPECT_FALSE(tree.exists("MODS/after"));
    EXPECT_TRUE(tree.exists(std::string("read.") + GetParam().startupRead));
    EXPECT_EQ(tree.read("home/.bashrc"), "touch \"$QV_MARK\".bashrc\n");
    EXPECT_EQ(tree.read("envfile"), "touch \"$QV_MARK\".env\n");
    EXPECT_TRUE(fs::is_empty(tree.path("tmp")));  // the temporary start-up file is gone
}

// Bash reads .bashrc and the other two read the file that ENV names. A shell that is not installed
// is skipped rather than failed.
INSTANTIATE_TEST_SUITE_P(Table, ExitInCapitals,
                         testing::Values(ShellCase{"/bin/sh", "env"}, ShellCase{"/bin/dash", "env"},
                                         ShellCase{"/bin/bash", "bashrc"}),
                         [](const auto& info) { return qvtest::caseName(info.param.shell); });

// The start file that defines EXIT needs a directory: TMPDIR may name one that is missing or
// cannot be written, and then the next place is used.
TEST_P(ExitInCapitals, WorksWhenTmpdirCannotHoldTheStartFile) {
    if (access(GetParam().shell, X_OK) != 0) GTEST_SKIP() << GetParam().shell << " is not installed";
    // The first directory does not exist, and the second is a regular file in the place of a
    // directory; a file cannot be created in either.
    for (const std::string& tmpdir : {tree.path("missing").string(), tree.touch("a-file").string()}) {
        env.set("TMPDIR", tmpdir);
        auto out = shellWithInput(GetParam().shell, "EXIT 3\ntouch after\n");
        EXPECT_TRUE(out.started) << tmpdir;
        EXPECT_FALSE(tree.exists("MODS/after")) << tmpdir << ": EXIT did not leave the shell";
    }
}

// The two bad places come first in the list and the good one last, so success shows that the
// search goes on after a failure.
TEST(ShellStart, TakesTheFirstPlaceThatCanHoldItsFileAndSaysSoWhenNoneCan) {
    TempTree tree;
    tree.mkdir("tmp");
    const std::vector<std::string> missing{tree.path("no").string(), tree.touch("file").string()};
    for (const char* shell : {"/bin/sh", "/bin/bash"}) {
        std::vector<std::string> places = missing;
        places.push_back(tree.path("tmp").string());
        {
            const msdos::ShellStart start(shell, places);
            EXPECT_EQ(start.notice(), "") << shell;
            // Exactly one file exists while start lives. Leaving the block destroys start and must
            // remove that file, which the next check confirms.
            ASSERT_EQ(std::distance(fs::directory_iterator(tree.path("tmp")), fs::directory_iterator()), 1) << shell;
        }
        EXPECT_TRUE(fs::is_empty(tree.path("tmp"))) << shell;
        // With no place left the shell is still started, plainly with -i. EXIT is then not
        // defined, and so the notice tells the user to type exit.
        const msdos::ShellStart none(shell, missing);
        EXPECT_NE(none.notice().find("type exit"), std::string::npos) << shell;
        EXPECT_EQ(none.argv(), (std::vector<std::string>{shell, "-i"})) << shell;
    }
}

// An empty SHELL counts as not set. The shell writes its own name to a relative path, so finding
// the file in MODS also proves which directory it ran in.
TEST_F(InteractiveShell, WithoutShellSetItIsBinShAndRunsInTheCurrentDirectory) {
    shellWithInput("", "echo \"$0\" > which\nEXIT\n");
    EXPECT_EQ(tree.read("MODS/which"), "/bin/sh\n");
}

TEST_F(InteractiveShell, AShellThatIsNoExecutableFileGivesWayToBinSh) {
    tree.touch("plain-shell");
    // A file without execute bits, a directory and a missing path. The directory is the subtle
    // one: it has execute bits, so checking those alone would accept it.
    for (const std::string& shell : {tree.path("plain-shell").string(), tree.path("tmp").string(), std::string("/nonexistent/qv-shell")}) {
        // Removes the answer of the previous round, so each shell has to write its own.
        fs::remove(tree.path("MODS/which"));
        auto out = shellWithInput(shell, "echo \"$0\" > which\nEXIT\n");
        EXPECT_TRUE(out.started) << shell;
        EXPECT_EQ(tree.read("MODS/which"), "/bin/sh\n") << shell;
    }
}

TEST_F(InteractiveShell, AShellThatCannotBeStartedSaysWhy) {
    // The script is an executable file, so it is not replaced by /bin/sh. Starting it then fails,
    // because the interpreter named in its first line does not exist, and the host reports that as
    // a missing file.
    script("broken-shell", "#!/nonexistent/qv-interpreter\n");
    auto out = shellWithInput(tree.path("broken-shell").string(), "");
    EXPECT_FALSE(out.started);
    EXPECT_NE(out.reason.find(tree.path("broken-shell").string()), std::string::npos);
    EXPECT_NE(out.reason.find("No such file"), std::string::npos);
}

// Both separating spaces are there even when the switches are empty, so such a line ends in a
// space.
TEST(PlayerLine, TextIsProgramPathAndSwitchesBetweenSpaces) {
    EXPECT_EQ((msdos::PlayerLine{"GUSMOD", "C:\\MODS\\SONG.MOD", ""}.text()), "GUSMOD C:\\MODS\\SONG.MOD ");
    EXPECT_EQ((msdos::PlayerLine{"XMP", "C:\\SONG.MOD", "-N"}.text()), "XMP C:\\SONG.MOD -N");
}

TEST(RecordingInterpreter, RecordsLinesAndShellsAndAnswersThroughItsHook) {
    msdos::RecordingInterpreter rec;
    // Without a hook every run succeeds. This line is recorded but not seen by the hook, which is
    // why sawLine ends with two entries and lines with three.
    EXPECT_TRUE(rec.run({"XMP", "C:\\A.MOD", "-N"}).started);
    std::vector<bool> sawLine;
    rec.hook = [&](const msdos::PlayerLine* line) {
        // The hook gets the line for a player and a null pointer for the interactive shell, so a
        // hook must check the pointer before it reads from it.
        sawLine.push_back(line != nullptr);
        return msdos::RunOutcome{false, false, "no"};
    };
    EXPECT_EQ(rec.shell().reason, "no");
    EXPECT_FALSE(rec.run({"GUSMOD", "C:\\B.MOD", ""}).started);
    EXPECT_EQ(rec.lines, (std::vector<std::string>{"XMP C:\\A.MOD -N", "<shell>", "GUSMOD C:\\B.MOD "}));
    EXPECT_EQ(sawLine, (std::vector<bool>{false, true}));
}

}  // namespace
