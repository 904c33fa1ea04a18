#include "DULVO1/dulvo1_handlers.h"
#include "DULVO1/playersets/player_sets.h"
#include "program.h"

namespace qv {

// The editor's tag: empty when cancelled, "0" to save into the current set, "1" to save as a
// new one.
void SetupCommand() {
    app().showModal("Options1");
    const std::string result = app().form("Options1").tag();
    if (!result.empty()) {
        if (result == "1") CurrentSet = 0;
        SavePlayerSet();
        FillSetList();
        ApplyPlayerSet();
    }
    app().unload("Options1");
}

void AboutCommand() { app().showModal("About2"); }

}  // namespace qv
