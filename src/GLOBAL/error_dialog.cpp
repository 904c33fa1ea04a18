#include "GLOBAL/global.h"
#include "GLOBAL/launcher_steps.h"
#include "program.h"

namespace qv {

// Setting the first text loads the dialog, which rings the bell before it is displayed.
void ShowError(const std::string& heading, const std::string& body) {
    tk::Window& dialog = app().form("Err_1");
    dialog.control("LBLERR_1").setCaption(body);
    dialog.control("LBLERRHEAD").setCaption(heading);
    app().showModal("Err_1");
}

void NoPlayerError() {
    ShowError("No Player Specified",
              std::string("You have not specified a CommandLine for your ") +
                  "player.  Please select Options to do so.");
}

}  // namespace qv
