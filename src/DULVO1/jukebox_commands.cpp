#include "DULVO1/dulvo1_handlers.h"
#include "DULVO1/main_window.h"
#include "JUKEBOX/jukebox.h"
#include "program.h"
#include "toolkit/list_control.h"

namespace qv {

// Appends the selected file to the queue without showing the JukeBox, then moves the selection
// one down, so that pressing Queue again queues the next file.
void QueueCommand() {
    tk::Window& jbox = app().form("JBox");
    auto& names = jbox.get<tk::ListControl>("LSTJBOX", 0);
    names.addItem(File1().fileName());
    jbox.get<tk::ListControl>("LSTJBOX", 1).addItem(File1().path());
    if (!names.enabled()) SetJBoxState(0);
    const int next = File1().listIndex() + 1;
    if (File1().listCount() > next) File1().setListIndex(next);
}

void JukeBoxCommand() { app().showModal("JBox"); }

}  // namespace qv
