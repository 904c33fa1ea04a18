// The Delete dialog: deletes the file whose full name the main window put into lblKillMsg.
#include "KILL/kill.h"

#include "GLOBAL/launcher_steps.h"
#include "dos/dos_services.h"
#include "forms/Kill1.h"

namespace qv {

namespace {

void onDelete() {
    int code = 0;
    // The caption holds the whole name, however little of it the label can show.
    DeleteFile(Kill1::lblKillMsg().caption(), code);
    Kill1::window().setTag("x");
    if (code != 0) {
        Kill1::window().setTag("");
        ShowError("Path/File Access Error", "Please make sure that the file has read/write access.");
    }
    Kill1::hide();
}

}  // namespace

void registerKill1() {
    Kill1::handlers().on(Kill1::Command1, tk::Event::Click, [](int index) {
        if (index == 0) onDelete();
        else Kill1::hide();
    });
}

}  // namespace qv
