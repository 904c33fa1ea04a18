// The main window: its start-up (and the return of every player run), its drive, directory and
// file lists, its help line, and the registration of its handlers.
#include <array>
#include <string>
#include <utility>

#include "DULVO1/main_window.h"
#include "DULVO1/playersets/player_sets.h"
#include "GLOBAL/hand_over.h"
#include "GLOBAL/key_codes.h"
#include "GLOBAL/run_player.h"
#include "GLOBAL/start_and_end.h"
#include "GLOBAL/state.h"
#include "JUKEBOX/jukebox.h"
#include "JUKEBOX/queue_file.h"
#include "app.h"
#include "dos/dos_services.h"
#include "forms/Dulvo1.h"
#include "msdos/dos_path.h"
#include "msdos/dos_view.h"

namespace qv {

namespace {

// Before anything is drawn; they hold for every window of the program.
void ApplyDisplaySettings() {
    tk::Settings& s = app().settings();
    s.accessKeyColour = 4;
    s.buttonTextColour = 0;
    s.desktopFill = 0;
}

// The handed-over set is known by what it is from the list of the run, before that list goes.
void TakeHandOver() {
    int position = 0;
    if (ReadHandOver(State.CurrentSet, position)) State.RestoreFileIdx = position;
    State.HandedSet = IdentityAt(State.CurrentSet);
}

// The design holds only lblOptns(0); the other five slots are made from it.
void CreateOptionSlots() {
    for (std::size_t i = 1; i < kSlotCount; ++i) Dulvo1::lblOptns.load(static_cast<int>(i));
}

// At the first start the queue kept at the last Exit comes in as a queue handed over does.
void RestoreJukeBoxQueue() {
    if (State.Prefs.keepQueue && !std::exchange(State.KeptQueueRead, true)) LoadKeptQueue();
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
    TakeHandOver();
    State.PlayerSets.clear();
    ApplyDisplaySettings();
    LocateConfigFile();
    StartDir(kRememberStartDir);
    CreateOptionSlots();
    OpenConfigFile();
    LoadPlayerSets();
    FillSetList();
    ApplyPlayerSet();
    RestoreJukeBoxQueue();
}

namespace {

// The file list, its caption and the six buttons that act on the selected file go together.
void EnableFileControls(bool on) {
    Dulvo1::File1().setEnabled(on);
    Dulvo1::Label2(0).setEnabled(on);
    for (int i = 0; i <= 5; ++i) Dulvo1::Command1(i).setEnabled(on);
}

char DriveLetter(const std::string& text) {
    return msdos::upperDrive(text.at(0));
}

}  // namespace

void UpdateFileList() {
    const std::string path = Dulvo1::Dir2().path();
    Dulvo1::File1().setPath(path);
    app().dosView().changeDir(path);
    State.LastDir = path;
    if (Dulvo1::File1().listCount() == 0) {
        EnableFileControls(false);
        return;
    }
    if (Dulvo1::File1().listIndex() == -1) Dulvo1::File1().setListIndex(0);
    if (!Dulvo1::Command1(1).enabled()) EnableFileControls(true);
}

namespace {

// A drive that cannot be read is refused without a word: the list goes back to the drive of the
// directory still shown.
void Drive1Change() {
    const std::string drive = Dulvo1::Drive1().drive();
    msdos::DosView& dos = app().dosView();
    if (TestDrive(dos, drive) != 0) {
        const std::string shown =
            State.LastDir.empty() ? std::string(1, dos.currentDrive()) : State.LastDir;
        Dulvo1::Drive1().setDrive(shown);
        return;
    }
    Dulvo1::Dir2().setPath(drive);
    dos.setCurrentDrive(DriveLetter(drive));
}

void SetHelpLine(const std::string& text) { Dulvo1::MnHelp().setCaption(text); }

// A directory that cannot be entered stays closed: the bell, and the host's reason on the help
// line ("MUSIC: Permission denied"), until the focus moves.
void OpenHighlightedDir() {
    tk::DirList& dir = Dulvo1::Dir2();
    const std::string wanted = dir.item(dir.listIndex());
    if (dir.setPath(wanted)) return;
    const msdos::HostError why = app().dosView().enterRefusal(wanted);
    if (!why) return;
    app().backend().bell();
    const std::string name = wanted.substr(PathPart(wanted).size());
    SetHelpLine((name.empty() ? wanted : name) + ": " + why.reason);
}

void Dir2KeyPress(int& keyCode) {
    if (keyCode == kKeyEnter) OpenHighlightedDir();
}

// Enter plays only where a file is what the user is looking at.
void PlayIsDefault(bool on) { Dulvo1::Command1(0).setDefault(on); }

void Command1GotFocus(int index) {
    static const std::array<const char*, 10> help = {
        "Play selected file.",
        "Queue selected file to the JukeBox.",
        "Move selected file to another directory.",
        "Delete selected file from disk.",
        "Rename selected file.",
        "Show JukeBox module control.",
        "Change Options (i.e., command line, switches, etc.).",
        "About Quorvane v1.40 and the author.",
        "Shell out to DOS. Type EXIT to return.",
        "Exit Quorvane v1.40",
    };
    SetHelpLine(help.at(static_cast<std::size_t>(index)));
}

void Dir2GotFocus() {
    SetHelpLine("Select current working directory.  Double-click or ENTER to select.");
    PlayIsDefault(false);
}

void Drive1GotFocus() {
    // Codes 25 and 24 of the display code page: a down and an up arrow.
    SetHelpLine("Select current working drive. Alt + \x19\x18 for drop-down list.");
    PlayIsDefault(false);
}

void File1GotFocus() {
    SetHelpLine("Select file to play. Hit ENTER, PLAY button, or double-click to start play.");
    if (Dulvo1::File1().enabled()) PlayIsDefault(true);
}

// The Player Config box keeps the help line it finds.
void Cmb1GotFocus() { PlayIsDefault(false); }

}  // namespace

void registerDulvo1() {
    using tk::Event;
    auto h = Dulvo1::handlers();
    h.onLoad(LoadDulvo1);
    h.onWindowKey([](const tk::KeyEvent& key) { return ConsoleKey(key) || MainWindowKeyDown(key); });
    h.on(Dulvo1::Command1, Event::Click, DoCommand);
    h.on(Dulvo1::Command1, Event::GotFocus, Command1GotFocus);
    h.on(Dulvo1::File1, Event::DblClick, [] { DoCommand(0); });
    h.on(Dulvo1::File1, Event::GotFocus, File1GotFocus);
    h.on(Dulvo1::Dir2, Event::Change, UpdateFileList);
    h.on(Dulvo1::Dir2, Event::GotFocus, Dir2GotFocus);
    h.onKeyPress(Dulvo1::Dir2, Dir2KeyPress);
    h.on(Dulvo1::Drive1, Event::Change, Drive1Change);
    h.on(Dulvo1::Drive1, Event::GotFocus, Drive1GotFocus);
    h.on(Dulvo1::cmb1, Event::GotFocus, Cmb1GotFocus);
}

}  // namespace qv
