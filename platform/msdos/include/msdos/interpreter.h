#pragma once
// The command interpreter: runs a player line or an interactive shell and waits for it.
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace msdos {

// A player line: the program and switches are the user's own settings, the path is the file's
// full DOS path. Its text is the classic command line: program, space, path, space, switches.
struct PlayerLine {
    std::string program;
    std::string path;
    std::string switches;
    std::string text() const { return program + " " + path + " " + switches; }
};

struct RunOutcome {
    bool started = true;       // false: the interpreter itself could not be started
    bool interrupted = false;  // the child ended by SIGINT (the user pressed Ctrl+C)
    std::string reason;        // why it could not be started
};

class Interpreter {
public:
    virtual ~Interpreter() = default;
    // Runs `program "$1" switches` through /bin/sh with the host path of line.path as $1, in the
    // current directory; a program not found as typed is looked up ignoring case on PATH, then in
    // the program's own directory; a DOS path in the program is translated.
    virtual RunOutcome run(const PlayerLine& line) = 0;
    // An interactive shell: $SHELL, else /bin/sh; returns when the user leaves it.
    virtual RunOutcome shell() = 0;
};

Interpreter& interpreter();
void installInterpreter(std::unique_ptr<Interpreter> i);  // nullptr: back to the real one

// For tests: records every line's text (and "<shell>" for a shell) and calls a hook.
class RecordingInterpreter : public Interpreter {
public:
    RunOutcome run(const PlayerLine& line) override;
    RunOutcome shell() override;
    std::vector<std::string> lines;
    std::function<RunOutcome(const PlayerLine*)> hook;  // nullptr line for a shell
};

}  // namespace msdos
