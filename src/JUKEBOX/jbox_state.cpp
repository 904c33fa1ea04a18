#include "jbox_controls.h"
#include "jukebox.h"

namespace qv {

namespace {

// The controls that are usable only while the queue has entries: the list, the Loop box's frame
// and Play, Remove, Clearlst. Exit and the hidden directory list are never touched.
void EnableQueueControls(bool on) {
    tk::Window& jbox = app().form("JBox");
    jbox.control("LSTJBOX", 0).setEnabled(on);
    jbox.control("FRMJBOX", 1).setEnabled(on);
    for (int i = 0; i <= 2; ++i) jbox.control("CMDJBOX", i).setEnabled(on);
}

}  // namespace

void SetJBoxState(int emptyFlag) {
    if (emptyFlag == 0) {
        JBoxList(0).setListIndex(0);
    } else {
        JBoxLoopBox().setValue(0);
    }
    EnableQueueControls(emptyFlag == 0);
}

}  // namespace qv
