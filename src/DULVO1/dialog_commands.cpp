#include "DULVO1/main_window.h"
#include "DULVO1/playersets/player_sets.h"
#include "GLOBAL/global.h"
#include "forms/About2.h"
#include "forms/Options1.h"

namespace qv {

// The editor's tag: empty when cancelled, kTagSaveCurrent to save into the current set,
// kTagSaveNew to save as a new one.
void SetupCommand() {
    Options1::showModal();
    const std::string result = Options1::window().tag();
    if (!result.empty()) {
        if (result == kTagSaveNew) State.CurrentSet = 0;
        SavePlayerSet();
        FillSetList();
        ApplyPlayerSet();
    }
    Options1::unload();
}

void AboutCommand() { About2::showModal(); }

}  // namespace qv
