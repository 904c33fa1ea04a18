#include <cctype>

#include "DULVO1/dulvo1.h"
#include "DULVO1/dulvo1_handlers.h"
#include "DULVO1/main_window.h"
#include "dos/dos_services.h"
#include "msdos/dos_view.h"

namespace qv {

std::string LastDir;
int RestoreFileIdx = 0;

namespace {

// The file list, its caption and the six buttons that act on the selected file go together.
void EnableFileControls(bool on) {
    File1().setEnabled(on);
    MainWindow().control("LABEL2", 0).setEnabled(on);
    for (int i = 0; i <= 5; ++i) Command1(i).setEnabled(on);
}

char DriveLetter(const std::string& text) {
    return static_cast<char>(std::toupper(static_cast<unsigned char>(text.at(0))));
}

}  // namespace

void UpdateFileList() {
    const std::string path = Dir2().path();
    File1().setPath(path);
    msdos::dos().changeDir(path);
    LastDir = path;
    if (File1().listCount() == 0) {
        EnableFileControls(false);
        return;
    }
    if (File1().listIndex() == -1) File1().setListIndex(0);
    if (!Command1(1).enabled()) EnableFileControls(true);
}

// A drive that cannot be read is refused without a word: the list goes back to the drive of the
// directory still shown.
void Drive1Change() {
    const std::string drive = Drive1().drive();
    if (TestDrive(drive) != 0) {
        Drive1().setDrive(LastDir.empty() ? std::string(1, msdos::dos().currentDrive()) : LastDir);
        return;
    }
    Dir2().setPath(drive);
    msdos::dos().setCurrentDrive(DriveLetter(drive));
}

void Dir2KeyPress(int& keyCode) {
    if (keyCode == 13) Dir2().setPath(Dir2().item(Dir2().listIndex()));
}

}  // namespace qv
