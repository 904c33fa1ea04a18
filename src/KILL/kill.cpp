// The Delete dialog: deletes the file selected in the main window, whose full name the main
// window put into lblKillMsg.
#include "KILL/kill.h"

#include "GLOBAL/error_dialog.h"
#include "GLOBAL/state.h"
#include "GLOBAL/tags.h"
#include "JUKEBOX/queue.h"
#include "dos/dos_services.h"
#include "forms/Dulvo1.h"
#include "forms/Kill1.h"

namespace qv {

namespace {

void onLoad() { State.Delete.file = Dulvo1::File1().selectedFile().value_or(msdos::HostFile{}); }

void onDelete() {
    int code = 0;
    DeleteFile(State.Delete.file, code);
    Kill1::window().setTag(kTagDone);
    if (code != 0) {
        Kill1::window().setTag("");
        ShowError("Path/File Access Error", "Please make sure that the file has read/write access.");
    } else {
        QueuedFileDeleted(State.Delete.file);
    }
    Kill1::hide();
}

}  // namespace

void registerKill1() {
    Kill1::handlers().onLoad(onLoad);
    Kill1::handlers().on(Kill1::Command1, tk::Event::Click, [](int index) {
        if (index == 0) onDelete();
        else Kill1::hide();
    });
}

}  // namespace qv
