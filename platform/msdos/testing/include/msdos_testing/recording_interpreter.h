#pragma once
// An interpreter for tests: runs nothing, records every line's text (and "<shell>" for a shell)
// and the host path it was given (for a shell, none), and calls a hook that decides the outcome.
#include <functional>
#include <string>
#include <vector>

#include "msdos/interpreter.h"

namespace msdos {

class RecordingInterpreter : public Interpreter {
public:
    RunOutcome run(const PlayerLine& line) override;
    RunOutcome shell() override;
    std::vector<std::string> lines;
    std::vector<std::string> hostPaths;
    std::function<RunOutcome(const PlayerLine*)> hook;  // nullptr line for a shell
};

}  // namespace msdos
