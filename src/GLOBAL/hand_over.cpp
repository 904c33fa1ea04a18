// What crosses a player run: the Player Set and file to select again, and the JukeBox queue.
#include "GLOBAL/global.h"
#include "forms/JBox.h"

namespace qv {

namespace {

void ReleaseSaved() {
    std::vector<JBoxEntry>().swap(State.JBoxSaved);
    State.SavedCount = 0;
}

void SaveQueue(int count) {
    const tk::ListBox& names = JBox::lstJBox(0);
    const tk::ListBox& dirs = JBox::lstJBox(1);
    std::vector<JBoxEntry> saved;
    saved.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) saved.push_back({names.item(i), dirs.item(i), names.itemData(i)});
    State.JBoxSaved = std::move(saved);
    State.SavedCount = count;
}

// Appends the saved entries to the (freshly loaded, empty) JukeBox lists, then lets them go.
void RestoreQueue() {
    tk::ListBox& names = JBox::lstJBox(0);
    tk::ListBox& dirs = JBox::lstJBox(1);
    for (int i = 0; i < State.SavedCount; ++i) {
        JBoxEntry& e = State.JBoxSaved[static_cast<std::size_t>(i)];
        names.addItem(std::move(e.fileName), std::move(e.hostPath));
        dirs.addItem(std::move(e.directory));
    }
    ReleaseSaved();
}

}  // namespace

// Only saving and restoring reach the JukeBox lists: a query or a discard must leave an
// unloaded window unloaded.
void JBoxListHandOver(int& code) {
    if (code >= 1) {
        SaveQueue(code);
    } else if (code == kDiscardQueue) {
        ReleaseSaved();
    } else if (code == kRestoreQueue) {
        RestoreQueue();
    } else if (code == kAskForQueue) {
        code = State.SavedCount >= 1 ? kQueueSaved : 0;
    }
}

int ReadHandOver(int& setNumber, int& fileIdx) {
    setNumber = 0;
    if (State.HandSet <= 0) return 0;
    setNumber = State.HandSet;
    fileIdx = State.HandFileIdx;
    return -1;
}

}  // namespace qv
