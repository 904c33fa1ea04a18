#pragma once
// Running a host program that owns the terminal until it ends.
#include <optional>
#include <string>
#include <vector>

#include "msdos/interpreter.h"

namespace msdos {

// Starts argv[0] (searched on PATH when it has no "/") with the environment env and waits for it.
// Meanwhile Ctrl+C, Ctrl+\ and Ctrl+Z reach only the child: they are ignored here and set back
// to their defaults in the child, since ignored signals survive exec. A stopped child is
// continued. The terminal mode is put back afterwards, whatever the child left.
struct ForegroundOutcome : RunOutcome {
    std::optional<int> exitStatus;  // when the child ended by itself
};
ForegroundOutcome runInForeground(const std::vector<std::string>& argv, const std::vector<std::string>& env);

// This process's environment as "NAME=value" texts.
std::vector<std::string> currentEnvironment();

}  // namespace msdos
