#pragma once
// Running a host program that owns the terminal until it ends.
#include <string>
#include <vector>

#include "msdos/interpreter.h"

namespace msdos {

// Starts argv[0] (searched on PATH when it has no "/") with the environment env, in a process
// group of its own that has the terminal, and waits for it. Meanwhile Ctrl+C, Ctrl+\ and Ctrl+Z
// reach only the child: they are ignored here and set back to their defaults in the child, since
// ignored signals survive exec. A stopped child is continued; one that stops again at once is
// ended, and the reason says so. SIGTERM, SIGHUP or a hang-up of the terminal end the child's
// group (SIGHUP and SIGTERM, SIGKILL after two seconds at most) and then this process, with
// 128 + the signal, by msdos::endProcess. The terminal and its mode are taken back afterwards,
// whatever the child left. The outcome's exit status is the child's when it ended by itself.
RunOutcome runInForeground(const std::vector<std::string>& argv, const std::vector<std::string>& env);

// This process's environment as "NAME=value" texts.
std::vector<std::string> currentEnvironment();

}  // namespace msdos
