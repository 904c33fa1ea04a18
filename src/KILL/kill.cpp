// The Delete dialog: deletes the file whose full name the main window put into lblKillMsg.
#include "KILL/kill.h"

#include "GLOBAL/launcher_steps.h"
#include "dos/dos_services.h"
#include "toolkit/label.h"

namespace qv {

namespace {

void onDelete(tk::Application& app) {
    tk::Window& w = app.form("Kill1");
    int code = 0;
    // The caption holds the whole name, however little of it the label can show.
    DeleteFile(w.get<tk::Label>("lblKillMsg").caption(), code);
    w.setTag("x");
    if (code != 0) {
        w.setTag("");
        ShowError("Path/File Access Error", "Please make sure that the file has read/write access.");
    }
    app.hide("Kill1");
}

}  // namespace

void registerKill1(tk::Application& app) {
    app.handlers("Kill1").on("Command1", tk::Event::Click, [&app](int index) {
        if (index == 0) onDelete(app);
        else app.hide("Kill1");
    });
}

}  // namespace qv
