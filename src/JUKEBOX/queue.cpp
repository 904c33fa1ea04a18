// The JukeBox queue changed from outside its own buttons. Both lists always change together, at
// the same positions.
#include "JUKEBOX/queue.h"

#include <optional>
#include <random>

#include "GLOBAL/run_player.h"
#include "GLOBAL/state.h"
#include "JUKEBOX/jukebox.h"
#include "forms/JBox.h"
#include "msdos/dos_view.h"

namespace qv {

void AppendToQueue(const std::vector<JBoxEntry>& entries) {
    if (entries.empty()) return;
    tk::ListBox& names = JBox::lstJBox(0);
    tk::ListBox& dirs = JBox::lstJBox(1);
    for (const JBoxEntry& e : entries) {
        names.addItem(e.fileName, e.hostPath);
        dirs.addItem(e.directory);
    }
    if (!names.enabled()) SetJBoxState(kJBoxHasEntries);
}

void MoveQueuedEntry(int step) {
    tk::ListBox& names = JBox::lstJBox(0);
    const int from = names.listIndex();
    const int to = from + step;
    if (from < 0 || to < 0 || to >= names.listCount()) return;
    names.swapItems(from, to);
    JBox::lstJBox(1).swapItems(from, to);
    names.setListIndex(to);
}

// Fisher and Yates: every order equally likely, one pass.
void ShuffleQueue() {
    tk::ListBox& names = JBox::lstJBox(0);
    tk::ListBox& dirs = JBox::lstJBox(1);
    std::mt19937 random{std::random_device{}()};
    for (int i = names.listCount() - 1; i > 0; --i) {
        const int j = std::uniform_int_distribution<int>(0, i)(random);
        names.swapItems(i, j);
        dirs.swapItems(i, j);
    }
    if (names.listCount() > 0) names.setListIndex(0);
}

void DropQueuedEntry(int i) {
    tk::ListBox& names = JBox::lstJBox(0);
    const int selected = names.listIndex();
    names.removeItem(i);
    JBox::lstJBox(1).removeItem(i);
    const int count = names.listCount();
    if (count == 0) {
        SetJBoxState(kJBoxEmpty);
        return;
    }
    if (selected == i) names.setListIndex(i < count ? i : count - 1);
}

namespace {

// Every entry of the file at oldHostPath becomes `now`, or (nullopt) is dropped.
void ChangeEntriesOf(const std::string& oldHostPath, const std::optional<JBoxEntry>& now) {
    if (!JBox::loaded()) return;
    tk::ListBox& names = JBox::lstJBox(0);
    for (int i = names.listCount() - 1; i >= 0; --i) {
        if (names.itemData(i) != oldHostPath) continue;
        if (!now) {
            DropQueuedEntry(i);
            continue;
        }
        names.setItem(i, now->fileName, now->hostPath);
        JBox::lstJBox(1).setItem(i, now->directory);
    }
}

}  // namespace

// Where the file is now is asked of the DOS view, which finds the name just given.
void QueuedFileMoved(const msdos::HostFile& old, const std::string& dosDir, const std::string& dosName) {
    const auto now = app().dosView().toHost(WithBackslash(dosDir) + dosName);
    if (now) ChangeEntriesOf(old.path(), JBoxEntry{dosName, dosDir, *now});
}

void QueuedFileDeleted(const msdos::HostFile& old) { ChangeEntriesOf(old.path(), std::nullopt); }

}  // namespace qv
