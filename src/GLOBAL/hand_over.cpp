// What crosses a player run: the Player Set and file to select again, and the JukeBox queue.
#include "GLOBAL/hand_over.h"
#include "GLOBAL/state.h"
#include "forms/JBox.h"

namespace qv {

namespace {

void ReleaseSaved() {
    std::vector<JBoxEntry>().swap(State.JBoxSaved);
    State.SavedCount = 0;
}

void Keep(std::vector<JBoxEntry> saved) {
    State.SavedCount = static_cast<int>(saved.size());
    State.JBoxSaved = std::move(saved);
}

void SaveQueue(int count) {
    const tk::ListBox& names = JBox::lstJBox(0);
    const tk::ListBox& dirs = JBox::lstJBox(1);
    std::vector<JBoxEntry> saved;
    saved.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) saved.push_back({names.item(i), dirs.item(i), names.itemData(i)});
    Keep(std::move(saved));
}

// The window goes next, so its strings are moved, not copied: a long queue crosses every run.
void MoveQueue() {
    std::vector<tk::ListItems::Owned> names = JBox::lstJBox(0).takeItems();
    std::vector<tk::ListItems::Owned> dirs = JBox::lstJBox(1).takeItems();
    std::vector<JBoxEntry> saved;
    saved.reserve(names.size());
    for (std::size_t i = 0; i < names.size(); ++i)
        saved.push_back({std::move(names[i].text), std::move(dirs[i].text), std::move(names[i].data)});
    Keep(std::move(saved));
}

// Appends the saved entries to the (freshly loaded, empty) JukeBox lists, then lets them go.
void RestoreQueue() {
    const auto count = static_cast<std::size_t>(State.SavedCount);
    std::vector<tk::ListItems::Owned> names, dirs;
    names.reserve(count);
    dirs.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        JBoxEntry& e = State.JBoxSaved[i];
        names.push_back({std::move(e.fileName), std::move(e.hostPath)});
        dirs.push_back({std::move(e.directory), {}});
    }
    JBox::lstJBox(0).addItems(std::move(names));
    JBox::lstJBox(1).addItems(std::move(dirs));
    ReleaseSaved();
}

}  // namespace

// Only saving and restoring reach the JukeBox lists: a query or a discard must leave an
// unloaded window unloaded.
void JBoxListHandOver(int& code) {
    if (code >= 1) {
        SaveQueue(code);
    } else if (code == kMoveQueue) {
        MoveQueue();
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
