#include "msdos/shell_interpreter.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdlib>

#include "msdos/cp850.h"
#include "msdos/dos_error.h"
#include "msdos/dos_view.h"
#include "msdos/foreground_run.h"
#include "msdos/program_lookup.h"
#include "msdos/program_path.h"
#include "shell_start.h"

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

// The player's program field with its first word made into what the shell can run.
std::string programText(const DosView& dos, std::string_view program) {
    program = trimmedStart(program);
    std::string_view word = programWord(program);
    const char* path = std::getenv("PATH");
    const char* home = std::getenv("HOME");
    return programForShell(dos, word, path ? path : "/usr/local/bin:/usr/bin:/bin", hostProgramDirs(),
                           home ? home : "") +
           cp850ToHostText(program.substr(word.size()));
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

std::string lastPart(std::string_view dosPath) {
    std::size_t slash = dosPath.find_last_of("\\\\:");
    return std::string(slash == std::string_view::npos ? dosPath : dosPath.substr(slash + 1));
}

// The shell's own way of saying that it found no program to run, or one it could not run.
void examineShellStatus(std::string_view program, RunOutcome& out) {
    if (out.exitStatus != 127 && out.exitStatus != 126) return;
    out.programFailed = true;
    out.reason = std::string(programWord(program)) +
                 (out.exitStatus == 127 ? ": program not found" : ": program cannot be run");
}

}  // namespace

RunOutcome ShellInterpreter::run(const PlayerLine& line) {
    if (line.program.find_first_not_of(' ') == std::string::npos) return RunOutcome{false, false, "no player program"};
    const auto file = hostFileOf(dos_, line);
    if (!file) return RunOutcome{false, false, lastPart(line.path) + ": " + dosErrorText(file.error())};
    std::string script = programText(dos_, line.program) + " \"$1\" " + cp850ToHostText(line.switches);
    const DosView::Pause running(dos_);  // the player may change what any path names
    RunOutcome out = runInForeground({"/bin/sh", "-c", script, "sh", *file}, currentEnvironment());
    examineShellStatus(line.program, out);
    return out;
}

RunOutcome ShellInterpreter::shell() {
    const char* shell = std::getenv("SHELL");
    ShellStart start(shell && isExecutableFile(shell) ? shell : "/bin/sh");
    const DosView::Pause running(dos_);
    return runInForeground(start.argv(), start.env());
}

}  // namespace msdos
