// The JukeBox window: its buttons, and which of its controls are usable with or without a queue.
#include "DULVO1/playersets/player_sets.h"
#include "GLOBAL/global.h"
#include "forms/Dulvo1.h"
#include "forms/JBox.h"
#include "jukebox.h"

namespace qv {

namespace {

// Saves the queue and plays it with the current set's program and switches. The loop unloads
// this window, so nothing of it is touched after PlayJBox.
void PlayQueue() {
    const std::string program = Dulvo1::lblOptns(0).caption();
    if (program.empty()) {
        NoPlayerError();
        return;
    }
    const std::string switches = Dulvo1::lblOptns(2).caption();
    int count = JBox::lstJBox(0).listCount();
    CloseConfigFile();
    JBoxListHandOver(count);
    PlayJBox(program, switches);
}

// Removes the selected entry from both lists; the entry that moved up into its place, or the
// new last one, becomes selected.
void RemoveEntry() {
    tk::ListBox& names = JBox::lstJBox(0);
    int i = names.listIndex();
    names.removeItem(i);
    JBox::lstJBox(1).removeItem(i);
    const int count = names.listCount();
    if (count == 0) {
        SetJBoxState(kJBoxEmpty);
        return;
    }
    if (i >= count) i = count - 1;
    names.setListIndex(i);
}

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
        case 0: PlayQueue(); break;
        case 1: RemoveEntry(); break;
        case 2: ClearQueue(); break;
        case 3: ExitJBox(); break;
        default: break;
    }
}

// Once the list has had the focus with Play enabled, Enter plays the queue.
void ListGotFocus(int) {
    tk::CommandButton& play = JBox::cmdJBox(0);
    if (play.enabled()) play.setDefault(true);
}

}  // namespace

void registerJBox() {
    auto h = JBox::handlers();
    h.onWindowKey(ConsoleKey);
    h.on(JBox::cmdJBox, tk::Event::Click, ClickJBox);
    h.on(JBox::lstJBox, tk::Event::GotFocus, ListGotFocus);
}

namespace {

// The controls that are usable only while the queue has entries: the list, the Loop box's frame
// and Play, Remove, Clearlst. Exit and the hidden directory list are never touched.
void EnableQueueControls(bool on) {
    JBox::lstJBox(0).setEnabled(on);
    JBox::frmJBox(1).setEnabled(on);
    for (int i = 0; i <= 2; ++i) JBox::cmdJBox(i).setEnabled(on);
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
