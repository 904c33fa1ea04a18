#pragma once
// A long random run of the whole program on the headless backend: keys, clicks and resizes drawn
// from a seeded generator, over a small tree of directories and files with DULVO.CFG beside the
// program and the recording interpreter. Before every event it notes what the next one may do
// (which file a Delete, Rename or Move would change, whether the Player Set editor is up, what
// Play would run) and afterwards checks the tree, DULVO.CFG and the JukeBox against it. Now and
// then another program replaces DULVO.CFG by rename, as an editor saves it. When the
// program ends (Exit) it starts again on the same tree. The first broken rule fails the test with
// its seed, the event number and the last events; the run stops there.
#include <cstdint>
#include <deque>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <utility>

#include "DULVO1/playersets/player_sets.h"
#include "support/program_world.h"
#include "tree_snapshot.h"

namespace soak {

// How often each kind of thing happened, so that a test can tell the run reached every window
// and every kind of change.
struct SoakCounts {
    int deletes = 0, renames = 0, moves = 0, saves = 0;
    int plays = 0, songs = 0, shells = 0, restarts = 0;
    int replacements = 0, savesAfterReplacement = 0;  // DULVO.CFG replaced by another program
    std::set<std::string> windows;  // the names of the windows that were active at some event
};

class SoakRun {
public:
    explicit SoakRun(std::uint32_t seed);
    SoakRun(const SoakRun&) = delete;
    SoakRun& operator=(const SoakRun&) = delete;

    // Dispatches `events` random events (a key, a click, a resize), checking
    // after every one. Returns false at the first broken rule, which is reported as a failure.
    bool run(int events);
    const SoakCounts& counts() const { return counts_; }

private:
    // What the event about to be dispatched may change, taken just before it.
    struct Leave {
        std::string active;                  // the active window's name
        bool editorShown = false;            // the Player Set editor is up (perhaps under a dialog)
        qv::PlayerSet edited;                // the set its fields hold, as an OK would save it
        std::optional<std::string> deletes;  // the host file a Delete would remove
        std::optional<std::pair<std::string, std::string>> renames;  // host path from, to
        std::string selection;               // the DOS path Play would run
        TreeSnapshot tree;
        std::string configBytes;  // of the file the program keeps its sets in
        msdos::FileStamp configStamp;  // as the program last read or wrote it
    };

    void populate();
    void startProgram();
    void restartProgram();
    void takeLeave();
    void replaceConfig();
    qv::PlayerSet editedSet();
    std::optional<std::string> selectedHostFile();
    void noteRenameOrMove();
    void step();  // checks the last event, notes the leave and queues the next event
    void checkPending();
    void checkLastEvent();
    void checkTree(const TreeChange& change);
    void checkConfig(const TreeSnapshot& after);
    void checkSavedAtPath();
    void checkJukeBox();
    void checkPlayerLine(const msdos::PlayerLine& line);
    msdos::RunOutcome onRun(const msdos::PlayerLine* line);
    void fail(const std::string& what);

    // The generator.
    int below(int n) { return static_cast<int>(rng_() % static_cast<std::uint32_t>(n)); }
    void queueEvent();
    void queueKey();
    bool queueLikelyKey();
    void queueClick();
    void log(const std::string& what);

    std::uint32_t seed_;
    std::mt19937 rng_;
    std::mt19937 outside_;  // another program's doings, apart so that the events stay as they were
    bool replaced_ = false;  // DULVO.CFG was replaced since the last save
    qvtest::ProgramWorld world_;
    Leave leave_;
    bool pending_ = false;              // an event was queued since leave_ was taken
    std::optional<TreeSnapshot> seen_;  // the tree as the last check found it
    std::optional<ino_t> configInode_;  // DULVO.CFG as the program has it open, wherever it went
    SoakCounts counts_;
    int budget_ = 0;
    int dispatched_ = 0;
    bool failed_ = false;
    std::optional<std::pair<int, int>> secondClick_;  // a double-click's second click, next
    std::deque<std::string> recent_;  // the last events, for the failure message
};

}  // namespace soak
