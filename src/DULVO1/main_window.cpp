#include "DULVO1/dulvo1.h"
#include "DULVO1/main_window.h"
#include "DULVO1/playersets/player_sets.h"
#include "GLOBAL/global.h"
#include "JUKEBOX/jukebox.h"
#include "app.h"
#include "forms/Dulvo1.h"

namespace qv {

namespace {

// Before anything is drawn; they hold for every window of the program.
void ApplyDisplaySettings() {
    tk::Settings& s = app().settings();
    s.accessKeyColour = 4;
    s.buttonTextColour = 0;
    s.desktopFill = 0;
}

void TakeHandOver() {
    int position = 0;
    if (ReadHandOver(State.CurrentSet, position)) State.RestoreFileIdx = position;
}

// The design holds only lblOptns(0); the other five slots are made from it.
void CreateOptionSlots() {
    for (int i = 1; i <= 5; ++i) Dulvo1::lblOptns.load(i);
}

void RestoreJukeBoxQueue() {
    int code = kAskForQueue;
    JBoxListHandOver(code);
    if (code != kQueueSaved) return;
    code = kRestoreQueue;
    JBoxListHandOver(code);
    SetJBoxState(kJBoxHasEntries);
}

}  // namespace

// The program's start-up, and the return path of every player run.
void LoadDulvo1() {
    State.PlayerSets.clear();
    ApplyDisplaySettings();
    LocateConfigFile();
    StartDir(kRememberStartDir);
    TakeHandOver();
    CreateOptionSlots();
    OpenConfigFile();
    LoadPlayerSets();
    FillSetList();
    ApplyPlayerSet();
    RestoreJukeBoxQueue();
}

}  // namespace qv
