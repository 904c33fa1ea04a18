#include <optional>

#include "DULVO1/playersets/player_sets.h"
#include "GLOBAL/global.h"
#include "dos/dos_services.h"
#include "forms/Dulvo1.h"
#include "forms/JBox.h"

namespace qv {

namespace {

// Why the JukeBox ended early: a file that has gone, an interpreter that could not be started,
// or a player that had to be ended (reported once the main window is back, as for a single play).
using Failure = std::optional<std::string>;

// Runs one song; false when the JukeBox is to end. A player ended by Ctrl+C ends it too: many
// players read every key themselves, so the pause between songs would be the only way out.
bool PlaySong(const JBoxEntry& entry, const std::string& program, const std::string& switches,
              Failure& failure) {
    const msdos::HostFile file = msdos::HostFile::at(entry.hostPath);
    failure = FileGone(file, entry.fileName);
    if (failure) return false;
    const msdos::RunOutcome outcome = services().interpreter.run(
        PlayerLineFor(program, entry.directory, entry.fileName, switches, file));
    if (outcome.failed()) failure = outcome.reason;
    return !outcome.failed() && !outcome.interrupted;
}

// Plays the first count saved entries in order; false when the JukeBox is to end. The keyboard
// is looked at only after a song and its pause, so a key typed earlier waits until then; Ctrl+C
// in the pause ends it as during a song.
bool PlayQueueOnce(int count, const std::string& program, const std::string& switches,
                   Failure& failure) {
    tk::Backend& console = app().backend();
    for (int i = 0; i < count; ++i) {
        const JBoxEntry& entry = State.JBoxSaved.at(static_cast<std::size_t>(i));
        if (!PlaySong(entry, program, switches, failure)) return false;
        RetraceDelay(app().clock(), 500);
        if (console.takeInterrupt() || console.pollKey()) return false;
    }
    return true;
}

void ShowOpeningMessage(tk::Backend& console) {
    console.clearConsole();
    console.printLine("Hit any key between songs to abort JukeBox");
    RetraceDelay(app().clock(), 1300);
    console.clearConsole();
}

}  // namespace

void PlayJBox(const std::string& program, const std::string& switches) {
    State.HandFileIdx = Dulvo1::File1().listIndex() + 1;
    State.HandSet = State.CurrentSet;
    bool loop = JBox::chkJBox().value() != 0;
    const int count = JBox::lstJBox(0).listCount();
    JBox::unload();
    Dulvo1::unload();

    tk::Backend& console = app().backend();
    Failure failure;
    // The terminal belongs to the players until the loop ends; nothing is drawn meanwhile. The
    // opening message is part of that, so that Ctrl+C then ends the JukeBox before its first song.
    console.suspend();
    ShowOpeningMessage(console);
    if (!console.takeInterrupt()) {
        do {
            loop = PlayQueueOnce(count, program, switches, failure) && loop;
        } while (loop);
    }
    console.resume();
    Dulvo1::show();
    if (failure) ShowError("Play Attempt Error", *failure);
}

}  // namespace qv
