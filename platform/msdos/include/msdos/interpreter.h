#pragma once
// The command interpreter: runs a player line or an interactive shell and waits for it.
#include <optional>
#include <string>

namespace msdos {

// A player line: the program and switches are the user's own settings, the path is the file's
// full DOS path. Its text is one command line: program, space, path, space, switches.
// hostPath, when given, is the file the player gets: the one a list showed, as it was read.
struct PlayerLine {
    std::string program;
    std::string path;
    std::string switches;
    std::string hostPath = {};
    std::string text() const { return program + " " + path + " " + switches; }
};

struct RunOutcome {
    bool started = true;       // false: nothing ran (the interpreter could not be started, or no file to give the player)
    bool interrupted = false;  // the child ended by SIGINT (the user pressed Ctrl+C)
    std::string reason;        // why it did not start, or why the program did not run
    // Nothing ran, since the program is not there or cannot be run, or the shell cannot read the
    // line; looked at before the run, so that no exit status of a player is taken for these.
    bool programFailed = false;
    bool ended = false;          // it stopped again as soon as it was continued, so it was ended
    // The child's exit status when it ended by itself; none when a signal ended it (or nothing ran).
    std::optional<int> exitStatus = 0;
    bool failed() const { return !started || programFailed || ended; }
};

class Interpreter {
public:
    virtual ~Interpreter() = default;
    // Runs `program "$1" switches` through /bin/sh with line.hostPath, else the host path of
    // line.path, as $1, in the current directory; a program not found as typed is looked up
    // ignoring case on PATH, then in the program's own directory; a DOS path or a host path in
    // the program is found one component at a time, ignoring case where it must. A file that
    // does not exist on the host runs nothing; it is never handed over as DOS text.
    virtual RunOutcome run(const PlayerLine& line) = 0;
    // An interactive shell: $SHELL when it is an executable file, else /bin/sh; returns when
    // the user leaves it.
    virtual RunOutcome shell() = 0;
};

}  // namespace msdos
