#include "GLOBAL/error_dialog.h"
#include "forms/Err_1.h"

namespace qv {

// Setting the first text loads the dialog, which rings the bell before it is displayed.
void ShowError(const std::string& heading, const std::string& body) {
    Err_1::LblErr_1().setCaption(body);
    Err_1::LblErrHead().setCaption(heading);
    Err_1::showModal();
}

void NoPlayerError() {
    ShowError("No Player Specified",
              std::string("You have not specified a CommandLine for your ") +
                  "player.  Please select Options to do so.");
}

}  // namespace qv
