// The JukeBox window: its buttons, and which of its controls are usable with or without a queue.
#include "DULVO1/playersets/player_sets.h"
#include "GLOBAL/error_dialog.h"
#include "GLOBAL/hand_over.h"
#include "GLOBAL/play_jbox.h"
#include "GLOBAL/run_player.h"
#include "JUKEBOX/queue.h"
#include "forms/JBox.h"
#include "jukebox.h"

namespace qv {

namespace {

// Saves the queue and plays it with the current set's program and switches. The loop unloads
// this window, so nothing of it is touched after PlayJBox.
void PlayQueue() {
    const std::string program = SlotLabel(Slot::Program).caption();
    if (program.empty()) {
        NoPlayerError();
        return;
    }
    const std::string switches = SlotLabel(Slot::Switches).caption();
    int count = JBox::lstJBox(0).listCount();
    CloseConfigFile();
    JBoxListHandOver(count);
    PlayJBox(program, switches);
}

// Removes the selected entry from both lists; the entry that moved up into its place, or the
// new last one, becomes selected.
void RemoveEntry() { DropQueuedEntry(JBox::lstJBox(0).listIndex()); }

// Empties both lists at once: removing item 0 one by one would be quadratic in the queue's
// length, with the same outcome.
void ClearQueue() {
    JBox::lstJBox(0).clear();
    JBox::lstJBox(1).clear();
    SetJBoxState(kJBoxEmpty);
}

// With entries the window only hides and keeps queue, selection and Loop box, the list holding
// the focus for the next opening; an empty queue unloads it and drops any saved copy.
void ExitJBox() {
    tk::ListBox& names = JBox::lstJBox(0);
    if (names.listCount() == 0) {
        int discard = kDiscardQueue;
        JBoxListHandOver(discard);
        JBox::unload();
        return;
    }
    if (names.enabled()) names.setFocus();
    JBox::hide();
}

void ClickJBox(int index) {
    switch (index) {
        case kPlay: PlayQueue(); break;
        case kRemove: RemoveEntry(); break;
        case kClear: ClearQueue(); break;
        case kExit: ExitJBox(); break;
        default: break;
    }
}

// Once the list has had the focus with Play enabled, Enter plays the queue.
void ListGotFocus(int) {
    tk::CommandButton& play = JBox::cmdJBox(kPlay);
    if (play.enabled()) play.setDefault(true);
}

constexpr std::uint8_t kCtrlR = 18;

// Ctrl+Up and Ctrl+Down move the selected entry, Ctrl+R shuffles the queue: wherever the focus is
// in the window, while the queue has entries.
bool JBoxKeyDown(const tk::KeyEvent& key) {
    const bool move = key.ctrl && !key.alt && (key.key == tk::Key::Up || key.key == tk::Key::Down);
    const bool shuffle = key.key == tk::Key::Char && key.ch == kCtrlR && !key.alt;
    if (!move && !shuffle) return false;
    if (!JBox::lstJBox(0).enabled()) return true;
    if (shuffle) ShuffleQueue();
    else MoveQueuedEntry(key.key == tk::Key::Up ? -1 : 1);
    return true;
}

}  // namespace

void registerJBox() {
    auto h = JBox::handlers();
    h.onWindowKey([](const tk::KeyEvent& key) { return ConsoleKey(key) || JBoxKeyDown(key); });
    h.on(JBox::cmdJBox, tk::Event::Click, ClickJBox);
    h.on(JBox::lstJBox, tk::Event::GotFocus, ListGotFocus);
}

namespace {

// The controls that are usable only while the queue has entries: the list, the Loop box's frame
// and Play, Remove, Clearlst. Exit and the hidden directory list are never touched.
void EnableQueueControls(bool on) {
    JBox::lstJBox(0).setEnabled(on);
    JBox::frmJBox(1).setEnabled(on);
    for (int i = kPlay; i <= kClear; ++i) JBox::cmdJBox(i).setEnabled(on);
}

}  // namespace

void SetJBoxState(int emptyFlag) {
    if (emptyFlag == kJBoxHasEntries) {
        JBox::lstJBox(0).setListIndex(0);
    } else {
        JBox::chkJBox().setValue(0);
    }
    EnableQueueControls(emptyFlag == kJBoxHasEntries);
}

}  // namespace qv
