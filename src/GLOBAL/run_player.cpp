// A player run or the DOS shell with the windows closed, what the player left on the screen, and
// the player line for a file.
#include <chrono>
#include <cstdint>

#include "GLOBAL/error_dialog.h"
#include "GLOBAL/run_player.h"
#include "GLOBAL/start_and_end.h"
#include "GLOBAL/state.h"
#include "app.h"
#include "forms/Dulvo1.h"
#include "forms/JBox.h"
#include "msdos/clock.h"
#include "msdos/file_ops.h"

namespace qv {

namespace {

using namespace std::chrono_literals;

// A player that ends this soon after it started most likely could not play the file: xmp and
// openmpt123 exit 0 even then.
constexpr std::chrono::milliseconds kEndedAtOnce = 2s;

// Whether the player's own screen stays until a key, so that what it said can be read. Nothing
// is held when nothing ran: the error dialog says why.
bool HoldsPlayerScreen(const msdos::RunOutcome& outcome, std::chrono::milliseconds ran) {
    if (!outcome.started) return false;
    switch (State.Prefs.holdAfterPlay) {
        case HoldAfterPlay::Never: return false;
        case HoldAfterPlay::Always: return true;
        case HoldAfterPlay::Failed: return outcome.exitStatus != 0 || ran < kEndedAtOnce;
    }
    return false;
}

msdos::RunOutcome RunLine(const msdos::PlayerLine& line) {
    tk::Backend& console = app().backend();
    msdos::Clock& clock = app().clock();
    console.suspend();
    const std::chrono::milliseconds started = clock.now();
    msdos::RunOutcome outcome = services().interpreter.run(line);
    if (HoldsPlayerScreen(outcome, clock.now() - started)) {
        console.printLine("Press a key to return to Quorvane");
        console.holdConsole();
    }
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

bool ConsoleKey(const tk::KeyEvent& key) {
    constexpr std::uint8_t kCtrlO = 15;
    if (key.key != tk::Key::Char || !key.ctrl || key.alt || key.ch != kCtrlO) return false;
    app().backend().holdConsole();
    return true;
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
