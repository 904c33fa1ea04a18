#include "ERR_1/err_1.h"

namespace qv {

// Every use loads the dialog afresh, so the bell on load rings once per error. OK is the only
// way out: there is no cancel button, so Esc leaves the dialog open.
void registerErr1(tk::Application& app) {
    tk::FormHandlers& h = app.handlers("Err_1");
    h.onLoad([&app] { app.backend().bell(); });
    h.on("Command1", tk::Event::Click, [&app](int) { app.unload("Err_1"); });
}

}  // namespace qv
