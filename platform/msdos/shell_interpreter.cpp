#include "msdos/shell_interpreter.h"

#include <cstdlib>

#include "msdos/cp850.h"
#include "msdos/dos_view.h"
#include "msdos/foreground_run.h"
#include "msdos/program_lookup.h"
#include "msdos/program_path.h"
#include "msdos/shell_start.h"

namespace msdos {

namespace {

// The player's program field with its first word made into what the shell can run.
std::string programText(std::string_view program) {
    while (!program.empty() && program.front() == ' ') program.remove_prefix(1);
    std::size_t space = program.find(' ');
    std::string_view word = program.substr(0, space);
    std::string_view rest = space == std::string_view::npos ? std::string_view() : program.substr(space);
    const char* path = std::getenv("PATH");
    return programForShell(word, path ? path : "/usr/local/bin:/usr/bin:/bin", hostProgramDir()) +
           cp850ToHostText(rest);
}

}  // namespace

RunOutcome ShellInterpreter::run(const PlayerLine& line) {
    if (line.program.find_first_not_of(' ') == std::string::npos) return RunOutcome{false, false, "no player program"};
    std::string script = programText(line.program) + " \"$1\" " + cp850ToHostText(line.switches);
    std::string file = dos().toHost(line.path).value_or(cp850ToHostText(line.path));
    return runInForeground({"/bin/sh", "-c", script, "sh", file}, currentEnvironment());
}

RunOutcome ShellInterpreter::shell() {
    const char* shell = std::getenv("SHELL");
    ShellStart start(shell && *shell ? shell : "/bin/sh");
    return runInForeground(start.argv(), start.env());
}

}  // namespace msdos
