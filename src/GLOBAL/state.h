#pragma once
// What the program keeps while its windows come and go: a player run unloads every window, and
// a window's load or a handler finds here what the last one left. Everything else lives in the
// windows' controls. `State = ProgramState{}` is the program as at process start.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "DULVO1/playersets/player_set.h"
#include "SETTINGS/settings.h"
#include "msdos/host_file.h"
#include "msdos/record_file.h"

namespace qv {

struct JBoxEntry {
    std::string fileName;
    std::string directory;
    std::string hostPath = {};  // the file as the main window's list showed it
};

// A Player Set by what it is rather than where it stands in a list: a list read again after a
// player run or a save may hold sets another copy of the program added.
struct SetIdentity {
    std::uint64_t record = 0;  // 0 = none
    std::string name;
};

struct ProgramState {
    // quorvane.ini as read at start (or saved by the Settings window since).
    Settings Prefs;

    // The Player Sets of DULVO.CFG and the file itself, open between player runs.
    std::vector<PlayerSet> PlayerSets;  // positions 1..SetCount are [0..SetCount-1]
    int SetCount = 0;
    int CurrentSet = 0;  // 1-based position, 0 = none
    std::string ConfigFileName;  // chosen at the first load
    std::string ConfigUserDir;   // the per-user directory it is in; "" beside the program
    std::optional<msdos::RecordFile> ConfigFile;
    std::string ConfigOpenedAt;  // its host path as last opened: the next load opens it there
    // The file as this copy of the program last read or wrote it: another copy may share it.
    msdos::FileStamp ConfigStamp;
    // True from LoadPlayerSets until the list is next sorted: a handed-over CurrentSet then
    // counts in the name order of the previous load, so the list is sorted before the name is
    // taken.
    bool SetsInFileOrder = false;

    // The main window.
    std::string StartPath;  // where the program was started ("C:\" or "C:\MUSIC"); set once
    std::string LastDir;    // the directory list's path when the file list was last updated
    int RestoreFileIdx = 0;  // file position + 1 to select again after a run; 0 = none
    // Set when the program was started on a directory named on its command line: the first
    // ApplyPlayerSet stays in it instead of entering the set's startup directory, and clears it.
    bool StartInCommandLineDir = false;

    // The JukeBox kept across Exit (JUKEBOX.M3U): read once, at the first start; what that
    // start has to say once the main window is up ("" for nothing).
    bool KeptQueueRead = false;
    std::string StartNote;

    // Handed over across a player run.
    int HandSet = 0;      // Player Set position to make current again; 0 = nothing handed over
    SetIdentity HandedSet;  // the set at HandSet in the list of the run, kept by the next load
    int HandFileIdx = 0;  // selected file index + 1; 0 = none
    std::vector<JBoxEntry> JBoxSaved;  // the saved queue, in queue order
    int SavedCount = 0;

    // The Rename dialog's, from its load: the name the file had, and the file as the main
    // window's list showed it then: what is renamed, in the directory it was read from.
    struct RenameState {
        std::string oldName;
        msdos::HostFile file;
    } Rename;

    // The Delete dialog's, from its load: the file as the main window's list showed it then,
    // which is what is deleted, whatever part of its name the dialog's label can show.
    struct DeleteState {
        msdos::HostFile file;
    } Delete;

    // The Move dialog's, from its load until it is unloaded.
    struct MoveState {
        std::string fileName;
        msdos::HostFile source;  // the file to move, as the main window's list showed it
        std::string lastDir;  // the directory list's path after its last change, for drvMove
    } Move;
};

extern ProgramState State;

}  // namespace qv
