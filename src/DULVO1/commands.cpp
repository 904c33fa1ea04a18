// The main window's ten buttons: DoCommand's dispatch and a command per button.
#include <array>

#include "DULVO1/main_window.h"
#include "DULVO1/playersets/player_sets.h"
#include "GLOBAL/error_dialog.h"
#include "GLOBAL/hand_over.h"
#include "GLOBAL/run_player.h"
#include "GLOBAL/start_and_end.h"
#include "GLOBAL/state.h"
#include "GLOBAL/tags.h"
#include "JUKEBOX/queue_file.h"
#include "forms/About2.h"
#include "forms/Dulvo1.h"
#include "forms/JBox.h"
#include "forms/Kill1.h"
#include "forms/Move1.h"
#include "forms/Options1.h"
#include "forms/RName.h"
#include "msdos/dos_path.h"
#include "msdos/file_ops.h"

namespace qv {

namespace {

// Another program may have removed the selected file while it was listed.
bool SelectedFileGone() {
    const auto file = Dulvo1::File1().selectedFile();
    return !file || !msdos::isThere(*file);
}

// The dialogs that move, delete or rename the selected file say kTagDone in their tag when they
// did; when they failed because the file had gone, the list drops it too.
template <class Dialog>
void FinishFileDialog() {
    if (Dialog::window().tag() == kTagDone || SelectedFileGone()) ReselectAfterRemoval();
    Dialog::unload();
}

template <class Dialog>
void RunFileDialog() {
    Dialog::showModal();
    FinishFileDialog<Dialog>();
}

// Another directory has taken the shown one's path since it was listed (its parent renamed and
// the path made again): the lists, and the directory a player would run in, are the old one's.
// They are read again, and the user told, before any file is acted on.
bool ListedDirectoryReplaced() {
    if (!Dulvo1::File1().directoryReplaced()) return false;
    Dulvo1::Dir2().refresh();
    Dulvo1::File1().refresh();
    UpdateFileList();
    ShowError("Directory Changed",
              Dulvo1::Dir2().path() + " is another directory now.  Its files have been listed again.");
    return true;
}

constexpr int kLastFileCommand = 4;  // Play, Queue, Move, Delete and Rename act on the selected file

}  // namespace

// The directory itself may have gone too: the directory list then opens its nearest ancestor
// that is there, and its change brings the file list along.
void ReselectAfterRemoval() {
    const std::string shown = Dulvo1::Dir2().path();
    Dulvo1::Dir2().setPath(shown);
    if (Dulvo1::Dir2().path() != shown) return;
    int index = Dulvo1::File1().listIndex();
    Dulvo1::File1().refresh();
    if (Dulvo1::File1().listCount() < index + 1) index = Dulvo1::File1().listCount() - 1;
    Dulvo1::File1().setListIndex(index);
    UpdateFileList();
}

namespace {

// The main window's tag tells the Move dialog that a file is to be moved, not a directory picked.
void MoveCommand() {
    Dulvo1::window().setTag(kTagMoveFile);
    Move1::showModal();
    Dulvo1::window().setTag("");
    FinishFileDialog<Move1>();
}

// The name stays whole in the label, so that the confirmation says which file goes; the file
// itself is the one the list showed, whatever the label can show.
void DeleteCommand() {
    tk::Label& message = Kill1::lblKillMsg();
    const std::string fullName = WithBackslash(Dulvo1::Dir2().path()) + Dulvo1::File1().fileName();
    message.setCaption(msdos::shortenedPath(fullName, static_cast<std::size_t>(message.width())));
    RunFileDialog<Kill1>();
}

void RenameCommand() { RunFileDialog<RName>(); }

// Keeps the JukeBox queue across a run, which unloads the JukeBox window. Reaching the queue list
// loads that window, hidden, when it is not loaded.
void SaveQueue() {
    const int count = JBox::lstJBox(0).listCount();
    int code = kMoveQueue;
    if (count > 0) JBoxListHandOver(code);
}

void PlayCommand() {
    const std::string program = SlotLabel(Slot::Program).caption();
    const std::string switches = SlotLabel(Slot::Switches).caption();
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
    SaveQueue();
    CloseConfigFile();
    RunPlayer(line, State.CurrentSet);
}

void DosCommand() {
    SaveQueue();
    CloseConfigFile();
    RunPlayer(std::nullopt, State.CurrentSet);
}

[[noreturn]] void ExitCommand() {
    if (State.Prefs.keepQueue) SaveKeptQueue();
    StartDir(kEnterStartDir);
    EndProgram();
}

void JukeBoxCommand() { JBox::showModal(); }

// The editor's tag: empty when cancelled, kTagSaveCurrent to save into the current set,
// kTagSaveNew to save as a new one.
void SetupCommand() {
    Options1::showModal();
    const std::string result = Options1::window().tag();
    if (!result.empty()) {
        const SetIdentity before = IdentityAt(State.CurrentSet);
        if (result == kTagSaveNew) State.CurrentSet = 0;
        // Nothing saved: the set shown before stays, wherever a list read again has put it.
        if (!SavePlayerSet()) State.CurrentSet = PositionOfSet(before);
        FillSetList();
        ApplyPlayerSet();
    }
    Options1::unload();
}

void AboutCommand() { About2::showModal(); }

}  // namespace

// The ten buttons share this handler; the file list's double-click comes here as Play. Every
// command but Exit ends with the file list focused when it can be, also after a run, when the
// window is a new one.
void DoCommand(int index) {
    static const std::array<void (*)(), 10> commands = {
        PlayCommand,    QueueCommand, MoveCommand, DeleteCommand, RenameCommand,
        JukeBoxCommand, SetupCommand, AboutCommand, DosCommand,   ExitCommand,
    };
    const bool replaced = index <= kLastFileCommand && ListedDirectoryReplaced();
    if (!replaced && index >= 0 && index < static_cast<int>(commands.size()))
        commands[static_cast<std::size_t>(index)]();
    if (Dulvo1::File1().enabled()) Dulvo1::File1().setFocus();
}

}  // namespace qv
