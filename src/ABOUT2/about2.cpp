#include "ABOUT2/about2.h"

namespace qv {

// OK is the default button, so Enter closes the box too; unloading it means the next opening
// starts again from the design.
void registerAbout2(tk::Application& app) {
    app.handlers("About2").on("Command1", tk::Event::Click, [&app](int) { app.unload("About2"); });
}

}  // namespace qv
