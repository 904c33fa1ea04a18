#include "DULVO1/dulvo1.h"
#include "DULVO1/dulvo1_handlers.h"

namespace qv {

void registerDulvo1(tk::Application& app) {
    using tk::Event;
    tk::FormHandlers& h = app.handlers("Dulvo1");
    h.onLoad(LoadDulvo1);
    h.on("Command1", Event::Click, DoCommand);
    h.on("Command1", Event::GotFocus, Command1GotFocus);
    h.on("File1", Event::DblClick, [](int) { DoCommand(0); });
    h.on("File1", Event::GotFocus, [](int) { File1GotFocus(); });
    h.on("Dir2", Event::Change, [](int) { UpdateFileList(); });
    h.on("Dir2", Event::GotFocus, [](int) { Dir2GotFocus(); });
    h.onKeyPress("Dir2", [](int, int& keyCode) { Dir2KeyPress(keyCode); });
    h.on("Drive1", Event::Change, [](int) { Drive1Change(); });
    h.on("Drive1", Event::GotFocus, [](int) { Drive1GotFocus(); });
    h.on("cmb1", Event::GotFocus, [](int) { Cmb1GotFocus(); });
}

}  // namespace qv
