// The Rename dialog: renames the file selected in the main window, in the directory it shows.
#include "RENAME/rename.h"

#include <string>

#include "GLOBAL/global.h"
#include "RENAME/rename_filter.h"
#include "dos/dos_services.h"
#include "msdos/cp850.h"
#include "toolkit/command_button.h"
#include "toolkit/file_list.h"
#include "toolkit/text_box.h"

namespace qv {

namespace {

using tk::Event;

// The name the file had when the dialog was loaded, and the directory the main window lists it
// in. Both names are made full paths: a bare name such as "A:B.MOD" would name a drive.
std::string oldName;
std::string directory;

void onLoad(tk::Application& app) {
    const auto& files = app.form("Dulvo1").get<tk::FileList>("File1");
    oldName = files.fileName();
    directory = WithBackslash(files.path());
    app.form("RName").get<tk::TextBox>("txtRename").setText(oldName);
}

void onGotFocus(tk::Application& app) {
    tk::Window& w = app.form("RName");
    w.get<tk::CommandButton>("cmdRename", 0).setDefault(true);
    auto& box = w.get<tk::TextBox>("txtRename");
    box.setSelStart(0);
    box.setSelLength(static_cast<int>(box.text().size()));
}

// True when the file now has the new name. An unchanged or empty name makes no DOS call.
bool renameTo(const std::string& newName) {
    if (newName.empty() || newName == oldName) return false;
    int code = 0;
    return RenameFile(directory + oldName, directory + newName, code) == 0;
}

void onOk(tk::Application& app) {
    tk::Window& w = app.form("RName");
    if (renameTo(msdos::upcase(w.get<tk::TextBox>("txtRename").text()))) {
        w.setTag("x");
        app.hide("RName");
        return;
    }
    app.backend().bell();  // the dialog's only way to say no: the user corrects or cancels
    w.setTag("");
}

}  // namespace

void registerRName(tk::Application& app) {
    tk::FormHandlers& h = app.handlers("RName");
    h.onLoad([&app] { onLoad(app); });
    h.on("txtRename", Event::GotFocus, [&app](int) { onGotFocus(app); });
    h.onKeyPress("txtRename", [&app](int, int& key) {
        key = FilterRenameKey(key, app.form("RName").get<tk::TextBox>("txtRename").text());
    });
    h.on("cmdRename", Event::Click, [&app](int index) {
        if (index == 0) onOk(app);
        else app.hide("RName");
    });
}

}  // namespace qv
