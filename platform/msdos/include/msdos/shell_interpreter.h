#pragma once
// The real command interpreter: players through /bin/sh, the shell from $SHELL.
#include "msdos/interpreter.h"

namespace msdos {

class DosView;

class ShellInterpreter : public Interpreter {
public:
    // DOS paths in a line, and in a program field, are found through dos.
    explicit ShellInterpreter(const DosView& dos) : dos_(dos) {}
    // Runs /bin/sh -c '<program> "$1" <switches>' sh <host path>: the program and switches go
    // to the shell as typed, the file reaches the player as one argument whatever its name holds.
    RunOutcome run(const PlayerLine& line) override;
    RunOutcome shell() override;

private:
    const DosView& dos_;
};

}  // namespace msdos
