#include "SETTINGS/apply_prefs.h"

#include <string>

#include "DULVO1/main_window.h"
#include "GLOBAL/state.h"
#include "app.h"
#include "forms/Dulvo1.h"

namespace qv {

namespace {

// The main window's lists read again in the new order; the file that was selected stays so.
void ReorderMainLists() {
    const std::string selected = Dulvo1::File1().fileName();
    Dulvo1::Dir2().refresh();
    Dulvo1::File1().refresh();
    for (int i = 0; i < Dulvo1::File1().listCount(); ++i)
        if (Dulvo1::File1().item(i) == selected) Dulvo1::File1().setListIndex(i);
    UpdateFileList();
}

}  // namespace

void ApplyPrefs() {
    tk::Settings& s = app().settings();
    const msdos::NameOrder order = State.Prefs.naturalOrder ? msdos::NameOrder::Natural : msdos::NameOrder::Plain;
    const bool reorder = order != s.nameOrder;
    s.nameOrder = order;
    s.fillScreen = State.Prefs.fillTerminal;
    app().fitScreen();
    if (reorder && app().loaded("Dulvo1")) ReorderMainLists();
}

}  // namespace qv
