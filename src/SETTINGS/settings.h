#pragma once
// The listener's settings of quorvane.ini, beside the DULVO.CFG in use. Each default is the
// program's behaviour without the file, so a user who never writes one sees no change.
namespace qv {

// When the player's own screen is held after a single Play, until a key.
enum class HoldAfterPlay { Never, Failed, Always };

struct Settings {
    bool longNames = false;     // Rename takes the file's own host name, case and all
    bool naturalOrder = false;  // runs of digits in names compare by value
    bool fillTerminal = false;  // the main and JukeBox windows grow with a larger terminal
    bool keepQueue = false;     // the JukeBox queue is kept in JUKEBOX.M3U across Exit
    HoldAfterPlay holdAfterPlay = HoldAfterPlay::Never;
};

}  // namespace qv
