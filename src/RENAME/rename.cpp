// The Rename dialog: renames the file selected in the main window, in the directory it shows.
#include "RENAME/rename.h"

#include <string>

#include "GLOBAL/global.h"
#include "RENAME/rename_filter.h"
#include "dos/dos_services.h"
#include "forms/Dulvo1.h"
#include "forms/RName.h"
#include "msdos/cp850.h"

namespace qv {

namespace {

using tk::Event;

void onLoad() {
    const tk::FileList& files = Dulvo1::File1();
    State.Rename.oldName = files.fileName();
    State.Rename.file = files.selectedFile().value_or(msdos::HostFile{});
    RName::txtRename().setText(State.Rename.oldName);
}

void onGotFocus() {
    RName::cmdRename(0).setDefault(true);
    tk::TextBox& box = RName::txtRename();
    box.setSelStart(0);
    box.setSelLength(static_cast<int>(box.text().size()));
}

// True when the file now has the new name: the text typed, upper-cased. The name left as shown
// renames nothing; one that differs from it in letter case alone renames the file to that case
// (the file services allow it), unless upper-casing makes it the old name again. An empty name
// makes no DOS call either.
bool renameTo(const std::string& typed) {
    const std::string newName = msdos::upcase(typed);
    if (newName.empty() || typed == State.Rename.oldName || newName == State.Rename.oldName) return false;
    int code = 0;
    return RenameFile(app().dosView(), State.Rename.file, newName, code) == 0;
}

void onOk() {
    if (renameTo(RName::txtRename().text())) {
        RName::window().setTag(kTagDone);
        RName::hide();
        return;
    }
    app().backend().bell();  // the dialog's only way to say no: the user corrects or cancels
    RName::window().setTag("");
}

}  // namespace

void registerRName() {
    auto h = RName::handlers();
    h.onLoad(onLoad);
    h.on(RName::txtRename, Event::GotFocus, onGotFocus);
    h.onKeyPress(RName::txtRename, [](int& key) {
        const std::string& text = RName::txtRename().text();
        if (RefusedForLength(key, text)) app().backend().bell();
        key = FilterRenameKey(key, text);
    });
    h.on(RName::cmdRename, Event::Click, [](int index) {
        if (index == 0) onOk();
        else RName::hide();
    });
}

}  // namespace qv
