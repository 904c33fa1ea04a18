#pragma once
// Ending the process. The program never calls exit() itself: ending unwinds to main, which
// restores the terminal before the process goes.
#include <stdexcept>
#include <string>

namespace msdos {

// Thrown to end the process with a status; main catches it.
struct ProcessEnd {
    int status = 0;
};

// A failure the program does not handle (the configuration file cannot be created, read or
// written; an interpreter that cannot be started): one line on stderr, status 1.
struct FatalError : std::runtime_error {
    explicit FatalError(const std::string& message) : std::runtime_error(message) {}
};

[[noreturn]] inline void endProcess(int status) { throw ProcessEnd{status}; }
[[noreturn]] inline void fatal(const std::string& message) { throw FatalError(message); }

}  // namespace msdos
