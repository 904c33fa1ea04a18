// The Move window. From the main window's Move button (its tag kTagMoveFile) it moves the
// selected file into another directory of the same drive; from the Player Set editor it picks a
// directory on any drive.
#include "MOVE/move.h"

#include <string>

#include "GLOBAL/error_dialog.h"
#include "GLOBAL/state.h"
#include "GLOBAL/tags.h"
#include "JUKEBOX/queue.h"
#include "dos/dos_services.h"
#include "forms/Dulvo1.h"
#include "forms/Move1.h"
#include "msdos/dos_path.h"

namespace qv {

namespace {

using tk::Event;

constexpr const char* kMoveErrorStart = "An error occured while trying to move";
constexpr const char* kMoveErrorEnd = " the file to the new directory.  File not moved.";

bool moveMode() { return Dulvo1::window().tag() == kTagMoveFile; }

// A label shows a name whole, or a path with its middle left out when it is too wide.
void showWhole(tk::Label& label, const std::string& path) {
    label.setCaption(msdos::shortenedPath(path, static_cast<std::size_t>(label.width())));
}

void onDirChange() {
    State.Move.lastDir = Move1::dirMove().path();
    showWhole(Move1::lblMoveBody(1), State.Move.lastDir);
}

// The picker shows the drive list where the directory label stood and names its job.
void pickerLayout() {
    tk::Window& w = Move1::window();
    w.setTop(0);
    w.setLeft(37);
    Move1::lblMoveBody(0).setVisible(false);
    Move1::lblMoveBody(2).setVisible(false);
    Move1::lblMoveBody(3).setVisible(false);
    Move1::lblMoveBody(1).setTop(0);
    Move1::drvMove().setVisible(true);
    Move1::cmdMove(0).setCaption("OK");
    Move1::lblMoveHead().setCaption("Select A Startup Directory");
}

void onLoad() {
    State.Move = {};
    // The fresh list may already show this path, so the change step is run here, not awaited.
    Move1::dirMove().setPath(Dulvo1::Dir2().path());
    onDirChange();
    if (!moveMode()) {
        pickerLayout();
        return;
    }
    const tk::FileList& file = Dulvo1::File1();
    State.Move.fileName = file.fileName();
    State.Move.source = file.selectedFile().value_or(msdos::HostFile{});
    showWhole(Move1::lblMoveBody(3), State.Move.fileName);
}

// OK in either mode. A failed move leaves the window open to choose again or cancel.
void onConfirm() {
    if (moveMode()) {
        int code = 0;
        if (MoveFile(app().dosView(), State.Move.source, Move1::dirMove().path(), code) != 0) {
            ShowError("Error Moving File", std::string(kMoveErrorStart) + kMoveErrorEnd);
            return;
        }
        QueuedFileMoved(State.Move.source, Move1::dirMove().path(), State.Move.fileName);
    }
    Move1::window().setTag(kTagDone);
    Move1::hide();
}

// Space opens the highlighted directory; Enter goes to the default button and acts on the open one.
void onDirKey(int key) {
    if (key != ' ') return;
    tk::DirList& dir = Move1::dirMove();
    dir.setPath(dir.item(dir.listIndex()));
}

// A drive that cannot be read is undone without a word: the list goes back to the last
// directory's drive, whose change comes back here and passes.
void onDriveChange() {
    tk::DriveList& drive = Move1::drvMove();
    if (TestDrive(app().dosView(), drive.drive()) == 0) Move1::dirMove().setPath(drive.drive());
    else drive.setDrive(State.Move.lastDir);
}

void setMoveDefault(bool on) { Move1::cmdMove(0).setDefault(on); }

}  // namespace

void registerMove1() {
    auto h = Move1::handlers();
    h.onLoad(onLoad);
    h.on(Move1::cmdMove, Event::Click, [](int index) {
        if (index == 0) onConfirm();
        else Move1::hide();
    });
    h.on(Move1::dirMove, Event::Change, onDirChange);
    h.on(Move1::dirMove, Event::GotFocus, [] { setMoveDefault(true); });
    h.onKeyPress(Move1::dirMove, [](int& key) { onDirKey(key); });
    h.on(Move1::drvMove, Event::Change, onDriveChange);
    h.on(Move1::drvMove, Event::GotFocus, [] { setMoveDefault(false); });
}

}  // namespace qv
