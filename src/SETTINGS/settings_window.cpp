// The Settings window shows State.Prefs; OK writes them into quorvane.ini beside the DULVO.CFG
// in use and makes them the program's, Cancel leaves both alone.
#include "SETTINGS/settings_window.h"

#include <iterator>

#include "GLOBAL/error_dialog.h"
#include "GLOBAL/state.h"
#include "SETTINGS/apply_prefs.h"
#include "SETTINGS/settings_file.h"
#include "SETTINGS/settings_store.h"
#include "forms/Dulvo1.h"
#include "forms/Prefs.h"

namespace qv {

namespace {

using tk::Event;

constexpr int kYesNoCount = static_cast<int>(std::size(kYesNoSettings));

void onLoad() {
    for (int i = 0; i < kYesNoCount; ++i) Prefs::chkPrefs(i).setValue(State.Prefs.*kYesNoSettings[i].field ? 1 : 0);
    tk::ComboBox& hold = Prefs::cmbHold();
    for (const char* value : kHoldAfterPlayValues) hold.addItem(value);
    hold.setListIndex(static_cast<int>(State.Prefs.holdAfterPlay));
}

Settings shown() {
    Settings s = State.Prefs;
    for (int i = 0; i < kYesNoCount; ++i) s.*kYesNoSettings[i].field = Prefs::chkPrefs(i).value() != 0;
    const int hold = Prefs::cmbHold().listIndex();
    if (hold >= 0) s.holdAfterPlay = static_cast<HoldAfterPlay>(hold);
    return s;
}

// The settings are the program's from OK on, also when the file cannot take them: the user is
// told, and the file is left as it was.
void onOk() {
    const Settings chosen = shown();
    const std::string failed = SaveSettings(SettingsPathInUse(), chosen);
    State.Prefs = chosen;
    Prefs::unload();
    ApplyPrefs();
    if (!failed.empty()) ShowError("Settings Not Saved", failed + " They apply until Quorvane ends.");
}

}  // namespace

void registerSettings() {
    auto h = Prefs::handlers();
    h.onLoad(onLoad);
    h.on(Prefs::cmdPrefs, Event::Click, [](int index) {
        if (index == 0) onOk();
        else Prefs::unload();
    });
    Dulvo1::handlers().onWindowKey([](const tk::KeyEvent& k) {
        if (k.key != tk::Key::F2 || k.alt || k.ctrl || k.shift) return false;
        Prefs::showModal();
        return true;
    });
}

}  // namespace qv
