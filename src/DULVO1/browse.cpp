#include <cctype>

#include "DULVO1/dulvo1.h"
#include "DULVO1/main_window.h"
#include "GLOBAL/global.h"
#include "dos/dos_services.h"
#include "forms/Dulvo1.h"
#include "msdos/dos_view.h"

namespace qv {

namespace {

// The file list, its caption and the six buttons that act on the selected file go together.
void EnableFileControls(bool on) {
    Dulvo1::File1().setEnabled(on);
    Dulvo1::Label2(0).setEnabled(on);
    for (int i = 0; i <= 5; ++i) Dulvo1::Command1(i).setEnabled(on);
}

char DriveLetter(const std::string& text) {
    return static_cast<char>(std::toupper(static_cast<unsigned char>(text.at(0))));
}

}  // namespace

void UpdateFileList() {
    const std::string path = Dulvo1::Dir2().path();
    Dulvo1::File1().setPath(path);
    msdos::dos().changeDir(path);
    State.LastDir = path;
    if (Dulvo1::File1().listCount() == 0) {
        EnableFileControls(false);
        return;
    }
    if (Dulvo1::File1().listIndex() == -1) Dulvo1::File1().setListIndex(0);
    if (!Dulvo1::Command1(1).enabled()) EnableFileControls(true);
}

// A drive that cannot be read is refused without a word: the list goes back to the drive of the
// directory still shown.
void Drive1Change() {
    const std::string drive = Dulvo1::Drive1().drive();
    if (TestDrive(drive) != 0) {
        const std::string shown =
            State.LastDir.empty() ? std::string(1, msdos::dos().currentDrive()) : State.LastDir;
        Dulvo1::Drive1().setDrive(shown);
        return;
    }
    Dulvo1::Dir2().setPath(drive);
    msdos::dos().setCurrentDrive(DriveLetter(drive));
}

void Dir2KeyPress(int& keyCode) {
    if (keyCode == kKeyEnter) Dulvo1::Dir2().setPath(Dulvo1::Dir2().item(Dulvo1::Dir2().listIndex()));
}

}  // namespace qv
