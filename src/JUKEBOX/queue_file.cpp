/*
 * Carries the JukeBox queue from one run to the next in a playlist beside the configuration file.
 * LoadKeptQueue parses that file into State.JBoxSaved and collects its messages in
 * State.StartNote; StartWindows shows them, so it has to run after the loading. SaveKeptQueue
 * replaces the file with the rows of the JukeBox window, while AppendToQueueFile adds entries
 * behind what a file already holds.
 */
#include "JUKEBOX/queue_file.h"

#include <utility>

#include "DULVO1/playersets/player_sets.h"
#include "GLOBAL/error_dialog.h"
#include "GLOBAL/state.h"
#include "JUKEBOX/playlist.h"
#include "forms/Dulvo1.h"
#include "forms/JBox.h"
#include "msdos/named_files.h"
#include "msdos/cp850.h"

namespace qv {

namespace {

constexpr std::size_t kMaxQueueFileBytes = 32u << 20;

std::string Shown(const std::string& hostText) { return msdos::utf8ToCp850(hostText).value_or(hostText); }

std::string KeptQueuePath() { return QueueFileBeside(ConfigHostPath()); }

// Joins with a space, so an earlier note is kept and one box can show them together.
void AddStartNote(const std::string& note) {
    if (note.empty()) return;
    State.StartNote += (State.StartNote.empty() ? "" : " ") + note;
}

std::string DroppedNote(const PlaylistEntries& kept) {
    std::string note;
    if (kept.skipped == 1) note = "A queued file has gone and was dropped: " + Shown(kept.firstSkipped) + ".";
    if (kept.skipped > 1)
        note = std::to_string(kept.skipped) + " queued files have gone and were dropped (the first: " +
               Shown(kept.firstSkipped) + ").";
    if (kept.more) note += (note.empty() ? "" : " ") + std::to_string(kept.entries.size()) + " entries kept; the rest was left out.";
    return note;
}

// The two list boxes run in parallel: row i of both, with the item data of the first, makes one
// entry. A window not loaded gives an empty queue, which SaveKeptQueue then writes.
std::vector<JBoxEntry> QueueNow() {
    std::vector<JBoxEntry> entries;
    if (!JBox::loaded()) return entries;
    const tk::ListBox& names = JBox::lstJBox(0);
    const tk::ListBox& dirs = JBox::lstJBox(1);
    for (int i = 0; i < names.listCount(); ++i) entries.push_back({names.item(i), dirs.item(i), names.itemData(i)});
    return entries;
}

}  // namespace

std::string QueueFileBeside(const std::string& configHostPath) {
    // "/a/DULVO.CFG" gives "/a/JUKEBOX.M3U"; a path without a slash gives the bare file name.
    const std::size_t slash = configHostPath.rfind('/');
    if (slash == std::string::npos) return kQueueFileName;
    return configHostPath.substr(0, slash + 1) + kQueueFileName;
}

void LoadKeptQueue() {
    const std::string path = KeptQueuePath();
    if (!msdos::isPlayableFile(path)) return;  // none yet, or nothing that can be a list
    PlaylistEntries kept = ReadPlaylist(app().dosView(), path);
    if (!kept.error.empty()) {
        AddStartNote(Shown(path) + " cannot be read: " + kept.error);
        return;
    }
    AddStartNote(DroppedNote(kept));
    // Counted before the move below, which takes the entries out of kept.
    State.SavedCount = static_cast<int>(kept.entries.size());
    State.JBoxSaved = std::move(kept.entries);
}

void SaveKeptQueue() {
    const std::string path = KeptQueuePath();
    const std::string text = QueueAsM3u(QueueNow());
    const msdos::HostError e =
        msdos::rewriteAtomically(path, kMaxQueueFileBytes, [&](const std::optional<std::string>&) { return text; });
    if (e) ShowError("JukeBox Not Kept", Shown(path) + " cannot be written: " + e.reason);
}

// After the file as it is (a foreign or broken one too): nothing that was there is lost.
std::string AppendToQueueFile(const std::string& path, const std::vector<JBoxEntry>& entries) {
    const std::string added = QueueAsM3u(entries);
    const msdos::HostError e = msdos::rewriteAtomically(path, kMaxQueueFileBytes, [&](const std::optional<std::string>& old) {
        if (!old) return added;
        std::string text = *old;
        if (!text.empty() && text.back() != '\n') text += '\n';
        // Old text "a" has become "a\n" by now, so the first new entry starts its own line; the
        // first line of added is left out, as only a new file takes it.
        return text + added.substr(added.find('\n') + 1);
    });
    return e ? e.reason : std::string();
}

void StartWindows() {
    Dulvo1::show();
    if (State.StartNote.empty()) return;
    // The exchange empties the note as it is handed over, so a second call shows no box.
    ShowError("JukeBox", std::exchange(State.StartNote, std::string()));
}

}  // namespace qv
