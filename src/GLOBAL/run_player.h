#pragma once
// The launcher: a player line or the DOS shell run in place of the windows.
#include <optional>
#include <string>

#include "display/input_event.h"
#include "msdos/host_file.h"
#include "msdos/interpreter.h"

namespace qv {

// Runs a player line, or an interactive shell for std::nullopt (the command "none"). Unloads the
// main and JukeBox windows, runs, and shows the main window again (which loads afresh).
void RunPlayer(const std::optional<msdos::PlayerLine>& command, int setNumber);

// The player line for a file: program, WithBackslash(directory) + file name, switches; the
// player gets the host file as the list showed it.
msdos::PlayerLine PlayerLineFor(const std::string& program, const std::string& directory,
                                const std::string& fileName, const std::string& switches,
                                const msdos::HostFile& file);

// Why a file as a list showed it cannot be played: it has gone (its name says which), or nothing.
std::optional<std::string> FileGone(const msdos::HostFile& file, const std::string& fileName);

// Ctrl+O, as in mc: the terminal's own screen, as the last player or DOS shell left it, until a
// key; then the window again. True when key was Ctrl+O.
bool ConsoleKey(const tk::KeyEvent& key);

// A directory path with "\" appended when it is longer than 3 characters.
std::string WithBackslash(const std::string& path);

}  // namespace qv
