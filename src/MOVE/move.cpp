// The Move window. From the main window's Move button (its tag "move") it moves the selected file
// into another directory of the same drive; from the Player Set editor it picks a directory on
// any drive.
#include "MOVE/move.h"

#include <string>

#include "GLOBAL/global.h"
#include "GLOBAL/launcher_steps.h"
#include "dos/dos_services.h"
#include "toolkit/command_button.h"
#include "toolkit/dir_list.h"
#include "toolkit/drive_list.h"
#include "toolkit/file_list.h"
#include "toolkit/label.h"

namespace qv {

namespace {

using tk::Event;

// Kept from load until the window is unloaded.
struct MoveState {
    std::string fileName;
    std::string source;   // full path of the file to move
    std::string lastDir;  // the directory list's path after its last change; drvMove falls back to it
};
MoveState state;

constexpr const char* kMoveErrorStart = "An error occured while trying to move";
constexpr const char* kMoveErrorEnd = " the file to the new directory.  File not moved.";

bool moveMode(tk::Application& app) { return app.form("Dulvo1").tag() == "move"; }

tk::Label& body(tk::Window& w, int index) { return w.get<tk::Label>("lblMoveBody", index); }

void onDirChange(tk::Application& app) {
    tk::Window& w = app.form("Move1");
    state.lastDir = w.get<tk::DirList>("dirMove").path();
    body(w, 1).setCaption(state.lastDir);
}

// The picker shows the drive list where the directory label stood and names its job.
void pickerLayout(tk::Window& w) {
    w.setTop(0);
    w.setLeft(37);
    body(w, 0).setVisible(false);
    body(w, 2).setVisible(false);
    body(w, 3).setVisible(false);
    body(w, 1).setTop(0);
    w.get<tk::DriveList>("drvMove").setVisible(true);
    w.get<tk::CommandButton>("cmdMove", 0).setCaption("OK");
    w.get<tk::Label>("lblMoveHead").setCaption("Select A Startup Directory");
}

void onLoad(tk::Application& app) {
    state = MoveState{};
    tk::Window& main = app.form("Dulvo1");
    tk::Window& w = app.form("Move1");
    // The fresh list may already show this path, so the change step is run here, not awaited.
    w.get<tk::DirList>("dirMove").setPath(main.get<tk::DirList>("Dir2").path());
    onDirChange(app);
    if (!moveMode(app)) {
        pickerLayout(w);
        return;
    }
    auto& file = main.get<tk::FileList>("File1");
    state.fileName = file.fileName();
    state.source = WithBackslash(file.path()) + state.fileName;
    body(w, 3).setCaption(state.fileName);
}

// OK in either mode. A failed move leaves the window open to choose again or cancel.
void onConfirm(tk::Application& app) {
    tk::Window& w = app.form("Move1");
    if (moveMode(app)) {
        std::string target = WithBackslash(w.get<tk::DirList>("dirMove").path()) + state.fileName;
        int code = 0;
        if (RenameFile(state.source, target, code) != 0) {
            ShowError("Error Moving File", std::string(kMoveErrorStart) + kMoveErrorEnd);
            return;
        }
    }
    w.setTag("x");
    app.hide("Move1");
}

// Space opens the highlighted directory; Enter goes to the default button and acts on the open one.
void onDirKey(tk::Application& app, int key) {
    if (key != ' ') return;
    auto& dir = app.form("Move1").get<tk::DirList>("dirMove");
    dir.setPath(dir.item(dir.listIndex()));
}

// A drive that cannot be read is undone without a word: the list goes back to the last
// directory's drive, whose change comes back here and passes.
void onDriveChange(tk::Application& app) {
    tk::Window& w = app.form("Move1");
    auto& drive = w.get<tk::DriveList>("drvMove");
    if (TestDrive(drive.drive()) == 0) w.get<tk::DirList>("dirMove").setPath(drive.drive());
    else drive.setDrive(state.lastDir);
}

void setMoveDefault(tk::Application& app, bool on) {
    app.form("Move1").get<tk::CommandButton>("cmdMove", 0).setDefault(on);
}

}  // namespace

void registerMove1(tk::Application& app) {
    tk::FormHandlers& h = app.handlers("Move1");
    h.onLoad([&app] { onLoad(app); });
    h.on("cmdMove", Event::Click, [&app](int index) {
        if (index == 0) onConfirm(app);
        else app.hide("Move1");
    });
    h.on("dirMove", Event::Change, [&app](int) { onDirChange(app); });
    h.on("dirMove", Event::GotFocus, [&app](int) { setMoveDefault(app, true); });
    h.onKeyPress("dirMove", [&app](int, int& key) { onDirKey(app, key); });
    h.on("drvMove", Event::Change, [&app](int) { onDriveChange(app); });
    h.on("drvMove", Event::GotFocus, [&app](int) { setMoveDefault(app, false); });
}

}  // namespace qv
