#include <string_view>

#include "DULVO1/dulvo1.h"
#include "DULVO1/dulvo1_handlers.h"
#include "DULVO1/main_window.h"
#include "GLOBAL/global.h"
#include "msdos/dos_view.h"
#include "program.h"

namespace qv {

namespace {

// Another program may have removed the selected file while it was listed.
bool SelectedFileGone() {
    const auto r = msdos::dos().resolve(WithBackslash(File1().path()) + File1().fileName());
    return !r || !r->exists;
}

// The dialogs that move, delete or rename the selected file say "x" in their tag when they did;
// when they failed because the file had gone, the list drops it too.
void FinishFileDialog(std::string_view dialog) {
    if (app().form(dialog).tag() == "x" || SelectedFileGone()) ReselectAfterRemoval();
    app().unload(dialog);
}

void RunFileDialog(std::string_view dialog) {
    app().showModal(dialog);
    FinishFileDialog(dialog);
}

}  // namespace

void ReselectAfterRemoval() {
    int index = File1().listIndex();
    File1().refresh();
    if (File1().listCount() < index + 1) index = File1().listCount() - 1;
    File1().setListIndex(index);
    UpdateFileList();
}

// The main window's tag tells the Move dialog that a file is to be moved, not a directory picked.
void MoveCommand() {
    MainWindow().setTag("move");
    app().showModal("Move1");
    MainWindow().setTag("");
    FinishFileDialog("Move1");
}

void DeleteCommand() {
    app().form("Kill1").control("LBLKILLMSG").setCaption(WithBackslash(Dir2().path()) +
                                                          File1().fileName());
    RunFileDialog("Kill1");
}

void RenameCommand() { RunFileDialog("RName"); }

}  // namespace qv
