#include "DULVO1/dulvo1_handlers.h"
#include "DULVO1/playersets/player_sets.h"
#include "forms/About2.h"
#include "forms/Options1.h"

namespace qv {

// The editor's tag: empty when cancelled, "0" to save into the current set, "1" to save as a
// new one.
void SetupCommand() {
    Options1::showModal();
    const std::string result = Options1::window().tag();
    if (!result.empty()) {
        if (result == "1") State.CurrentSet = 0;
        SavePlayerSet();
        FillSetList();
        ApplyPlayerSet();
    }
    Options1::unload();
}

void AboutCommand() { About2::showModal(); }

}  // namespace qv
