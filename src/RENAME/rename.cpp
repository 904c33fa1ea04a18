// The Rename dialog: renames the file selected in the main window, in the directory it shows:
// to a DOS name, upper-cased, or with the setting long-names to any name Linux allows.
#include "RENAME/rename.h"

#include <string>

#include "GLOBAL/state.h"
#include "GLOBAL/tags.h"
#include "JUKEBOX/queue.h"
#include "RENAME/rename_filter.h"
#include "dos/dos_services.h"
#include "forms/Dulvo1.h"
#include "forms/RName.h"
#include "msdos/cp850.h"

namespace qv {

namespace {

using tk::Event;

// The name the box starts with under long-names: the host name where CP850 shows it, else the
// name the list shows (the alias).
std::string longNameShown() {
    return msdos::utf8ToCp850(State.Rename.file.name).value_or(State.Rename.oldName);
}

// With long-names the box starts with the file's own host name, which CP850 shows unless it holds
// characters CP850 lacks: then with the name the list shows.
void onLoad() {
    const tk::FileList& files = Dulvo1::File1();
    State.Rename.oldName = files.fileName();
    State.Rename.file = files.selectedFile().value_or(msdos::HostFile{});
    tk::TextBox& box = RName::txtRename();
    if (!State.Prefs.longNames) {
        box.setText(State.Rename.oldName);
        return;
    }
    box.maxLength = static_cast<int>(kLongNameBytes);  // a character is a byte or more
    box.setText(longNameShown());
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
    if (RenameFile(app().dosView(), State.Rename.file, newName, code) != 0) return false;
    QueuedFileMoved(State.Rename.file, Dulvo1::File1().path(), newName);
    return true;
}

// With long-names: the text as typed, case and all, becomes the host name. The name the box
// started with makes no call, also an alias, which would otherwise become the name.
bool renameToLongName(const std::string& text) {
    if (text == longNameShown()) return false;
    const std::string hostName = msdos::cp850ToHostText(text);
    int code = 0;
    return RenameToHostName(State.Rename.file, hostName, code) == 0;
}

void onOk() {
    const std::string& text = RName::txtRename().text();
    if (State.Prefs.longNames ? renameToLongName(text) : renameTo(text)) {
        RName::window().setTag(kTagDone);
        RName::hide();
        return;
    }
    app().backend().bell();  // the dialog's only way to say no: the user corrects or cancels
    RName::window().setTag("");
}

void filterLongNameKey(int& key) {
    const tk::TextBox& box = RName::txtRename();
    std::string kept = box.text();
    kept.erase(static_cast<std::size_t>(box.selStart()), static_cast<std::size_t>(box.selLength()));
    if (LongNameFull(key, kept)) app().backend().bell();
    key = FilterLongNameKey(key, kept);
}

}  // namespace

void registerRName() {
    auto h = RName::handlers();
    h.onLoad(onLoad);
    h.on(RName::txtRename, Event::GotFocus, onGotFocus);
    h.onKeyPress(RName::txtRename, [](int& key) {
        if (State.Prefs.longNames) return filterLongNameKey(key);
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
