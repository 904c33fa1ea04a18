#pragma once
// What the windows share: the launcher, the DOS shell, the start directory and the end of the
// program, the hand-over that carries state across a player run, the JukeBox play loop, the
// error dialog, the tags the dialogs leave and a path helper.
#include <optional>
#include <string>
#include <vector>

#include "GLOBAL/state.h"
#include "msdos/host_file.h"
#include "msdos/interpreter.h"
#include "display/input_event.h"

namespace qv {

// Runs a player line, or an interactive shell for std::nullopt (the command "none"). Unloads the
// main and JukeBox windows, runs, and shows the main window again (which loads afresh).
void RunPlayer(const std::optional<msdos::PlayerLine>& command, int setNumber);

// Ctrl+O, as in mc: the terminal's own screen, as the last player or DOS shell left it, until a
// key; then the window again. True when key was Ctrl+O.
bool ConsoleKey(const tk::KeyEvent& key);

// The player line for a file: program, WithBackslash(directory) + file name, switches; the
// player gets the host file as the list showed it.
msdos::PlayerLine PlayerLineFor(const std::string& program, const std::string& directory,
                                const std::string& fileName, const std::string& switches,
                                const msdos::HostFile& file);

// Why a file as a list showed it cannot be played: it has gone (its name says which), or nothing.
std::optional<std::string> FileGone(const msdos::HostFile& file, const std::string& fileName);

// kRememberStartDir: remember the directory list's path as the start directory (first time
// only); any other mode (kEnterStartDir): make the start drive and directory current.
constexpr int kRememberStartDir = 1;
constexpr int kEnterStartDir = 0;
void StartDir(int mode);

[[noreturn]] void EndProgram();
void NoPlayerError();

// A directory path with "\" appended when it is longer than 3 characters.
std::string WithBackslash(const std::string& path);

// Sets setNumber to 0, then, when something was handed over, to HandSet and fileIdx to
// HandFileIdx; returns -1 (true) then, else 0.
int ReadHandOver(int& setNumber, int& fileIdx);

// n >= 1 save the queue's first n entries; kDiscardQueue; kRestoreQueue into the JukeBox lists;
// kAskForQueue: code becomes kQueueSaved when a queue is saved, else 0; kMoveQueue: save the whole
// queue, taken out of the JukeBox lists, for a caller that unloads that window next.
constexpr int kDiscardQueue = -1;
constexpr int kRestoreQueue = -2;
constexpr int kAskForQueue = -3;
constexpr int kMoveQueue = -4;
constexpr int kQueueSaved = -1;
void JBoxListHandOver(int& code);

// The tags a dialog leaves for the code that showed it, and the main window's tag that asks the
// Move dialog to move a file rather than pick a directory. An empty tag says none of these.
constexpr const char* kTagDone = "x";         // a file dialog did its work; Options1's create mode
constexpr const char* kTagSaveCurrent = "0";  // Options1: save into the current set
constexpr const char* kTagSaveNew = "1";      // Options1: save as a new set
constexpr const char* kTagMoveFile = "move";

// The key code of Enter, as a KeyPress handler sees it.
constexpr int kKeyEnter = 13;

// Plays the saved queue with the program and switches, once or while Loop is checked, until a
// key is pressed between songs; then shows the main window again.
void PlayJBox(const std::string& program, const std::string& switches);

// Makes the drive of a full DOS path current, then the path its current directory.
void MakeCurrent(const std::string& dosPath);

// Raises the error dialog with a heading and a body and waits for its OK.
void ShowError(const std::string& heading, const std::string& body);

}  // namespace qv
