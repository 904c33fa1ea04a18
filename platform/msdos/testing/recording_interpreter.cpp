/*
 * Each call is recorded before the hook runs, so the hook already finds its own line in lines;
 * without a hook the outcome is a default RunOutcome.
 */
#include "msdos_testing/recording_interpreter.h"

namespace msdos {

RunOutcome RecordingInterpreter::run(const PlayerLine& line) {
    lines.push_back(line.text());
    hostPaths.push_back(line.hostPath);
    return hook ? hook(&line) : RunOutcome{};
}

RunOutcome RecordingInterpreter::shell() {
    lines.push_back("<shell>");
    return hook ? hook(nullptr) : RunOutcome{};
}

}  // namespace msdos
