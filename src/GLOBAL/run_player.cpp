// A player run or the DOS shell with the windows closed, and the player line for a file.
#include "GLOBAL/global.h"
#include "app.h"
#include "forms/Dulvo1.h"
#include "forms/JBox.h"
#include "msdos/file_ops.h"

namespace qv {

namespace {

msdos::RunOutcome RunLine(const msdos::PlayerLine& line) {
    tk::Backend& console = app().backend();
    console.suspend();
    msdos::RunOutcome outcome = services().interpreter.run(line);
    console.resume();
    return outcome;
}

// Whatever drive and directory the user went to in the shell, the window comes back to its own.
// The notice is printed once the terminal is the shell's: a terminal with an alternate screen
// leaves it on suspend, and what was printed before would go with it.
msdos::RunOutcome RunShell(const std::string& here) {
    tk::Backend& console = app().backend();
    console.suspend();
    console.printLine("Type EXIT to return to Quorvane v1.40");
    msdos::RunOutcome outcome = services().interpreter.shell();
    console.resume();
    MakeCurrent(here);
    return outcome;
}

}  // namespace

// The windows are closed for the run and the main window loads afresh afterwards; its load
// handler finds the set and the file position in the hand-over.
void RunPlayer(const std::optional<msdos::PlayerLine>& command, int setNumber) {
    const std::string here = Dulvo1::Dir2().path();
    State.HandFileIdx = Dulvo1::File1().listIndex() + 1;
    State.HandSet = setNumber;
    Dulvo1::unload();
    JBox::unload();
    app().backend().clearConsole();
    const msdos::RunOutcome outcome = command ? RunLine(*command) : RunShell(here);
    Dulvo1::show();
    if (outcome.failed()) ShowError("Play Attempt Error", outcome.reason);
}

// A root ("C:\") already ends in a backslash; a deeper directory list path never does.
std::string WithBackslash(const std::string& path) {
    return path.size() > 3 ? path + "\\" : path;
}

msdos::PlayerLine PlayerLineFor(const std::string& program, const std::string& directory,
                                const std::string& fileName, const std::string& switches,
                                const msdos::HostFile& file) {
    return {program, WithBackslash(directory) + fileName, switches, file.path()};
}

std::optional<std::string> FileGone(const msdos::HostFile& file, const std::string& fileName) {
    if (msdos::isThere(file)) return std::nullopt;
    return fileName + ": file not found";
}

}  // namespace qv
