#include "DULVO1/main_window.h"
#include "JUKEBOX/jukebox.h"
#include "forms/Dulvo1.h"
#include "forms/JBox.h"

namespace qv {

// Appends the selected file to the queue without showing the JukeBox, then moves the selection
// one down, so that pressing Queue again queues the next file. The entry keeps the file as the
// list showed it, for the player.
void QueueCommand() {
    tk::ListBox& names = JBox::lstJBox(0);
    names.addItem(Dulvo1::File1().fileName(), Dulvo1::File1().selectedFile().value_or(msdos::HostFile{}).path());
    JBox::lstJBox(1).addItem(Dulvo1::File1().path());
    if (!names.enabled()) SetJBoxState(kJBoxHasEntries);
    const int next = Dulvo1::File1().listIndex() + 1;
    if (Dulvo1::File1().listCount() > next) Dulvo1::File1().setListIndex(next);
}

void JukeBoxCommand() { JBox::showModal(); }

}  // namespace qv
