#include "forms/JBox.h"
#include "jukebox.h"

namespace qv {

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
