// Queueing from the main window: the Queue button and Insert in the file list queue the selected
// file (or a playlist's entries); Insert in the directory list queues the highlighted directory's
// tree. None of them shows the JukeBox.
#include <string>

#include "DULVO1/main_window.h"
#include "GLOBAL/error_dialog.h"
#include "JUKEBOX/playlist.h"
#include "JUKEBOX/queue.h"
#include "dos/tree_files.h"
#include "forms/Dulvo1.h"

namespace qv {

namespace {

constexpr const char* kQueueHeading = "JukeBox";

std::string Count(std::size_t n, const char* what) { return std::to_string(n) + " " + what; }

// One message for all that a playlist did not give.
void ReportPlaylist(const std::string& listName, const PlaylistEntries& list) {
    if (!list.error.empty()) {
        ShowError("Playlist Not Read", listName + ": " + list.error);
        return;
    }
    std::string body;
    if (list.skipped > 0)
        body = Count(static_cast<std::size_t>(list.skipped), "entries of ") + listName +
               " name no file to play and were skipped (the first: " + list.firstSkipped + ").";
    if (list.more) body += (body.empty() ? "" : " ") + Count(list.entries.size(), "entries queued; the rest was left out.");
    if (!body.empty()) ShowError(kQueueHeading, body);
}

void QueuePlaylist(const std::string& listName, const std::string& hostPath) {
    const PlaylistEntries list = ReadPlaylist(app().dosView(), hostPath);
    AppendToQueue(list.entries);
    ReportPlaylist(listName, list);
}

}  // namespace

// The entry keeps the file as the list showed it, for the player.
void QueueCommand() {
    tk::FileList& files = Dulvo1::File1();
    const std::string name = files.fileName();
    const std::string hostPath = files.selectedFile().value_or(msdos::HostFile{}).path();
    const int next = files.listIndex() + 1;
    if (IsPlaylistName(name)) QueuePlaylist(name, hostPath);
    else AppendToQueue({{name, files.path(), hostPath}});
    if (Dulvo1::File1().listCount() > next) Dulvo1::File1().setListIndex(next);
}

// The highlight stays where it is: the user may go on to the next directory.
void QueueTreeCommand() {
    const tk::DirList& dirs = Dulvo1::Dir2();
    const std::string dir = dirs.item(dirs.listIndex());
    const TreeFiles found = FilesOfTree(app().dosView(), dir, Dulvo1::File1().pattern(), kMaxQueued, app().settings().nameOrder);
    AppendToQueue(found.entries);
    if (found.more)
        ShowError(kQueueHeading, Count(found.entries.size(), "files queued; the rest of ") + dir + " was left out.");
}

// Insert, with no Shift, Ctrl or Alt: in the file list while it lists files, and in the
// directory list.
bool MainWindowKeyDown(const tk::KeyEvent& key) {
    if (key.key != tk::Key::Insert || key.ctrl || key.alt || key.shift) return false;
    const tk::Control* focused = Dulvo1::window().focused();
    if (focused == &Dulvo1::File1()) {
        if (Dulvo1::File1().listCount() > 0 && Dulvo1::File1().enabled()) QueueCommand();
        return true;
    }
    if (focused == &Dulvo1::Dir2()) {
        QueueTreeCommand();
        return true;
    }
    return false;
}

}  // namespace qv
