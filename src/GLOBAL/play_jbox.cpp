#include <optional>

#include "DULVO1/playersets/player_sets.h"
#include "GLOBAL/error_dialog.h"
#include "GLOBAL/play_jbox.h"
#include "GLOBAL/run_player.h"
#include "GLOBAL/state.h"
#include "JUKEBOX/queue_feed.h"
#include "dos/dos_services.h"
#include "forms/Dulvo1.h"
#include "forms/JBox.h"
#include "msdos/named_files.h"
#include "msdos/wildcard.h"

namespace qv {

namespace {

// Why the JukeBox ended early: an interpreter that could not be started, or a player that had to
// be ended (reported once the main window is back, as for a single play).
using Failure = std::optional<std::string>;

struct Player {
    std::string program;
    std::string switches;
};

// What the passes of the queue met: the queued files that had gone (counted in the first pass),
// and whether the pass now going played any song.
struct Pass {
    Failure failure;
    bool first = true;
    int skipped = 0;
    std::string firstSkipped;
    bool played = false;
};

enum class Song { Played, Skipped, EndsJukeBox };

// The current set plays what its mask lists; a file it does not list goes to the first set, in
// name order, whose mask lists it and that names a program. With none, the current set plays it.
Player PlayerFor(const JBoxEntry& entry, const Player& current, const std::string& currentMask) {
    if (msdos::Wildcard(currentMask).matches(entry.fileName)) return current;
    for (int k = 0; k < State.SetCount; ++k) {
        const PlayerSet& set = State.PlayerSets[static_cast<std::size_t>(k)];
        if (!set.program().empty() && msdos::Wildcard(set.fileMask()).matches(entry.fileName))
            return {set.program(), set.switches()};
    }
    return current;
}

// Runs one song. A file that has gone, or is no longer a file (a directory took its name), is
// passed over. A player ended by Ctrl+C ends the JukeBox:
// many players read every key themselves, so the pause between songs would be the only way out.
Song PlaySong(const JBoxEntry& entry, const Player& player, Pass& pass) {
    const msdos::HostFile file = msdos::HostFile::at(entry.hostPath);
    if (FileGone(file, entry.fileName) || !msdos::isPlayableFile(entry.hostPath)) {
        if (pass.first && pass.skipped++ == 0) pass.firstSkipped = entry.fileName;
        return Song::Skipped;
    }
    pass.played = true;
    const msdos::RunOutcome outcome = services().interpreter.run(
        PlayerLineFor(player.program, entry.directory, entry.fileName, player.switches, file));
    if (outcome.failed()) pass.failure = outcome.reason;
    // A song ended by --next from outside ended as by Ctrl+C, but the JukeBox goes on.
    const bool next = outcome.interrupted && services().feed && services().feed->takeNext();
    return outcome.failed() || (outcome.interrupted && !next) ? Song::EndsJukeBox : Song::Played;
}

// What came from outside since the last song: files join the end of the queue, in this pass;
// a --stop ends the JukeBox.
bool FedStop() {
    QueueFeed* feed = services().feed;
    if (!feed) return false;
    TakeFedEntriesWhilePlaying();
    return feed->takeStop();
}

// Plays the saved entries in order; false when the JukeBox is to end, also after a pass that
// played nothing. The keyboard is looked at only after a song and its pause, so a key typed
// earlier waits until then; Ctrl+C in the pause ends it as during a song. Entries that join the saved
// queue meanwhile play in the same pass.
bool PlayQueueOnce(const Player& current, const std::string& currentMask, Pass& pass) {
    tk::Backend& console = app().backend();
    pass.played = false;
    for (std::size_t i = 0; i < State.JBoxSaved.size(); ++i) {
        const JBoxEntry entry = State.JBoxSaved[i];
        const Song song = PlaySong(entry, PlayerFor(entry, current, currentMask), pass);
        if (song == Song::EndsJukeBox || FedStop()) return false;
        if (song == Song::Skipped) continue;
        RetraceDelay(app().clock(), 500);
        if (console.takeInterrupt() || console.pollKey()) return false;
    }
    pass.first = false;
    return pass.played;
}

// Said once, after the run: how many queued files had gone, and the first of them.
std::string SkippedText(const Pass& pass) {
    if (pass.skipped == 1) return pass.firstSkipped + ": file not found";
    return std::to_string(pass.skipped) + " queued files not found were skipped, the first " + pass.firstSkipped;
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
    const std::string mask = SlotLabel(Slot::FileMask).caption();
    JBox::unload();
    Dulvo1::unload();

    tk::Backend& console = app().backend();
    Pass pass;
    QueueFeed* feed = services().feed;
    if (feed) {
        feed->setPlaying(true);
        feed->takeStop();  // one asked before this JukeBox began is not for it
    }
    // The terminal belongs to the players until the loop ends; nothing is drawn meanwhile. The
    // opening message is part of that, so that Ctrl+C then ends the JukeBox before its first song.
    // A pass that played nothing (every file gone) ends it, Loop or not.
    console.suspend();
    ShowOpeningMessage(console);
    if (!console.takeInterrupt()) {
        do {
            loop = PlayQueueOnce({program, switches}, mask, pass) && loop;
        } while (loop);
    }
    if (feed) feed->setPlaying(false);
    console.resume();
    Dulvo1::show();
    if (pass.failure) ShowError("Play Attempt Error", *pass.failure);
    else if (pass.skipped > 0) ShowError("Play Attempt Error", SkippedText(pass));
}

}  // namespace qv
