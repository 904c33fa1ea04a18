#include "DULVO1/dulvo1.h"
#include "DULVO1/main_window.h"
#include "DULVO1/playersets/player_sets.h"
#include "GLOBAL/global.h"
#include "GLOBAL/launcher_steps.h"
#include "forms/Dulvo1.h"
#include "forms/JBox.h"

namespace qv {

namespace {

// Keeps the JukeBox queue across a run. Reaching the queue list loads the JukeBox window,
// hidden, when it is not loaded.
int SaveQueue() {
    const int count = JBox::lstJBox(0).listCount();
    int code = count;
    if (count > 0) JBoxListHandOver(code);
    return count;
}

}  // namespace

void PlayCommand() {
    const std::string program = Dulvo1::lblOptns(0).caption();
    const std::string switches = Dulvo1::lblOptns(2).caption();
    if (program.empty()) {
        NoPlayerError();
        return;
    }
    const tk::FileList& files = Dulvo1::File1();
    const msdos::HostFile file = files.selectedFile().value_or(msdos::HostFile{});
    // Nothing is unloaded for a file that another program removed: the list just drops it.
    if (auto gone = FileGone(file, files.fileName())) {
        ShowError("Play Attempt Error", *gone);
        ReselectAfterRemoval();
        return;
    }
    const msdos::PlayerLine line = PlayerLineFor(program, files.path(), files.fileName(), switches, file);
    if (SaveQueue() == 0) JBox::unload();
    CloseConfigFile();
    RunPlayer(line, State.CurrentSet);
}

void DosCommand() {
    SaveQueue();
    CloseConfigFile();
    RunPlayer(std::nullopt, State.CurrentSet);
}

void ExitCommand() {
    StartDir(kEnterStartDir);
    EndProgram();
}

}  // namespace qv
