#include "DULVO1/dulvo1_handlers.h"
#include "DULVO1/main_window.h"
#include "DULVO1/playersets/player_sets.h"
#include "GLOBAL/global.h"
#include "program.h"
#include "toolkit/list_control.h"

namespace qv {

namespace {

// Keeps the JukeBox queue across a run. Reaching the queue list loads the JukeBox window,
// hidden, when it is not loaded.
int SaveQueue() {
    const int count = app().form("JBox").get<tk::ListControl>("LSTJBOX", 0).listCount();
    int code = count;
    if (count > 0) JBoxListHandOver(code);
    return count;
}

}  // namespace

void PlayCommand() {
    const std::string program = OptionSlot(0).caption();
    const std::string switches = OptionSlot(2).caption();
    if (program.empty()) {
        NoPlayerError();
        return;
    }
    const msdos::PlayerLine line = PlayerLineFor(program, File1().path(), File1().fileName(), switches);
    if (SaveQueue() == 0) app().unload("JBox");
    CloseConfigFile();
    RunPlayer(line, CurrentSet);
}

void DosCommand() {
    SaveQueue();
    CloseConfigFile();
    RunPlayer(std::nullopt, CurrentSet);
}

void ExitCommand() {
    StartDir(0);
    EndProgram();
}

}  // namespace qv
