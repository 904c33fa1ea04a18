#include "msdos/shell_interpreter.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <optional>

#include "msdos/cp850.h"
#include "msdos/dos_error.h"
#include "msdos/dos_path.h"
#include "msdos/dos_view.h"
#include "msdos/foreground_run.h"
#include "msdos/full_write.h"
#include "msdos/program_lookup.h"
#include "msdos/program_path.h"
#include "msdos/shell_start.h"
#include "shell_syntax.h"

namespace msdos {

namespace {

std::string_view trimmedStart(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    return text;
}

// The first word of the program field: the program, as the user wrote it.
std::string_view programWord(std::string_view program) {
    program = trimmedStart(program);
    return program.substr(0, program.find(' '));
}

// The program its field's first word names, and the field made into what the shell runs.
struct Program {
    FoundProgram::Kind kind;
    std::string shellText;
};

Program programOf(const DosView& dos, std::string_view program) {
    program = trimmedStart(program);
    std::string_view word = programWord(program);
    const char* path = std::getenv("PATH");
    const char* home = std::getenv("HOME");
    FoundProgram found = findProgram(dos, word, path ? path : "/usr/local/bin:/usr/bin:/bin", hostProgramDirs(),
                                     home ? home : "");
    return {found.kind, found.shellText + cp850ToHostText(program.substr(word.size()))};
}

// The host file a line plays, or the DOS error that says why there is none. Only an existing
// host path is ever handed to a player: DOS text would name another file, or none.
Result<std::string> hostFileOf(const DosView& dos, const PlayerLine& line) {
    std::string host = line.hostPath;
    if (host.empty()) {
        auto r = dos.resolve(line.path);
        if (!r) return r.error();
        host = r->host();
    }
    struct stat st {};
    if (stat(host.c_str(), &st) != 0) return dosErrorFromErrno(errno);
    return host;
}

// Nothing ran: the line names no program that can be run, or the shell could not read it.
RunOutcome programFailure(std::string reason) {
    RunOutcome out{false, false, std::move(reason)};
    out.programFailed = true;
    out.exitStatus = std::nullopt;
    return out;
}

std::optional<RunOutcome> refusal(const Program& program, std::string_view field) {
    using Kind = FoundProgram::Kind;
    const std::string word(programWord(field));
    if (program.kind == Kind::NotFound) return programFailure(word + ": program not found");
    if (program.kind == Kind::CannotRun) return programFailure(word + ": program cannot be run");
    return std::nullopt;
}

}  // namespace

RunOutcome ShellInterpreter::run(const PlayerLine& line) {
    if (line.program.find_first_not_of(' ') == std::string::npos) return RunOutcome{false, false, "no player program"};
    const auto file = hostFileOf(dos_, line);
    if (!file) return RunOutcome{false, false, lastPart(line.path) + ": " + dosErrorText(file.error())};
    const Program program = programOf(dos_, line.program);
    if (auto refused = refusal(program, line.program)) return *refused;
    std::string script = program.shellText + " \"$1\" " + cp850ToHostText(line.switches);
    if (auto error = shellSyntaxError(script)) return programFailure("command line cannot be run: " + *error);
    const DosView::Pause running(dos_);  // the player may change what any path names
    // The player's exit status is its own: what the shell itself could say has been asked above.
    return runInForeground({"/bin/sh", "-c", script, "sh", *file}, currentEnvironment());
}

RunOutcome ShellInterpreter::shell() {
    const char* shell = std::getenv("SHELL");
    ShellStart start(shell && isExecutableFile(shell) ? shell : "/bin/sh");
    // The line before the prompt: the terminal is the shell's by now, and its prompt goes to
    // standard error too.
    if (!start.notice().empty()) writeLine(STDERR_FILENO, start.notice());
    const DosView::Pause running(dos_);
    return runInForeground(start.argv(), start.env());
}

}  // namespace msdos
