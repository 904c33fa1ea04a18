#include "ERR_1/err_1.h"

#include "forms/Err_1.h"

namespace qv {

// Every use loads the dialog afresh, so the bell on load rings once per error. OK is the only
// way out: there is no cancel button, so Esc leaves the dialog open.
void registerErr1() {
    auto h = Err_1::handlers();
    h.onLoad([] { app().backend().bell(); });
    h.on(Err_1::Command1, tk::Event::Click, Err_1::unload);
}

}  // namespace qv
