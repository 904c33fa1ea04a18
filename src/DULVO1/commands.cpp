#include "DULVO1/dulvo1.h"
#include "DULVO1/main_window.h"
#include "GLOBAL/global.h"
#include "forms/Dulvo1.h"
#include "forms/Kill1.h"
#include "forms/Move1.h"
#include "forms/RName.h"
#include "msdos/dos_path.h"
#include "msdos/file_ops.h"

namespace qv {

namespace {

// Another program may have removed the selected file while it was listed.
bool SelectedFileGone() {
    const auto file = Dulvo1::File1().selectedFile();
    return !file || !msdos::isThere(*file);
}

// The dialogs that move, delete or rename the selected file say kTagDone in their tag when they did;
// when they failed because the file had gone, the list drops it too.
template <class Dialog>
void FinishFileDialog() {
    if (Dialog::window().tag() == kTagDone || SelectedFileGone()) ReselectAfterRemoval();
    Dialog::unload();
}

template <class Dialog>
void RunFileDialog() {
    Dialog::showModal();
    FinishFileDialog<Dialog>();
}

}  // namespace

// The directory itself may have gone too: the directory list then opens its nearest ancestor
// that is there, and its change brings the file list along.
void ReselectAfterRemoval() {
    const std::string shown = Dulvo1::Dir2().path();
    Dulvo1::Dir2().setPath(shown);
    if (Dulvo1::Dir2().path() != shown) return;
    int index = Dulvo1::File1().listIndex();
    Dulvo1::File1().refresh();
    if (Dulvo1::File1().listCount() < index + 1) index = Dulvo1::File1().listCount() - 1;
    Dulvo1::File1().setListIndex(index);
    UpdateFileList();
}

// The main window's tag tells the Move dialog that a file is to be moved, not a directory picked.
void MoveCommand() {
    Dulvo1::window().setTag(kTagMoveFile);
    Move1::showModal();
    Dulvo1::window().setTag("");
    FinishFileDialog<Move1>();
}

// The name stays whole in the label, so that the confirmation says which file goes; the file
// itself is the one the list showed, whatever the label can show.
void DeleteCommand() {
    tk::Label& message = Kill1::lblKillMsg();
    const std::string fullName = WithBackslash(Dulvo1::Dir2().path()) + Dulvo1::File1().fileName();
    message.setCaption(msdos::shortenedPath(fullName, static_cast<std::size_t>(message.width())));
    RunFileDialog<Kill1>();
}

void RenameCommand() { RunFileDialog<RName>(); }

}  // namespace qv
