#pragma once
// Whether /bin/sh can read a script at all, asked before it is run.
#include <optional>
#include <string>

namespace msdos {

// What /bin/sh says is wrong with the script ("Syntax error: Unterminated quoted string"), or
// nothing when it can read it. A script it cannot read ends the shell with a status of its own
// before anything runs, which a player may give as well; asked first, the two are told apart.
// The shell that runs the script is the one asked (sh -n reads it and runs nothing), so the
// answer holds for every construct it knows, not only for quotes. When the question cannot be
// asked (the shell cannot be started, or was ended by a signal), there is no answer: nothing.
std::optional<std::string> shellSyntaxError(const std::string& script);

}  // namespace msdos
