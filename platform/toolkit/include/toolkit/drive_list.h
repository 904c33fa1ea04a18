#pragma once
#include <string>

#include "toolkit/combo_box.h"

namespace tk {

// A drop-down of the DOS view's drives, its items their drive texts "c: [/]" (lower-case letter,
// colon, the host directory in brackets). A freshly made list shows the current drive. Choosing
// another drive, by the user or by code, raises change (not click).
class DriveList : public ComboBox {
public:
    DriveList(Window& w, std::string name, int index);
    std::string drive() const;  // the drive text shown
    // Accepts a drive text or any path: only its first letter counts. Raises change when the
    // drive differs from the one shown. An unmapped letter is ignored.
    void setDrive(std::string_view text);
    std::string driveText(char letter) const;  // "c: [/]"

protected:
    void selectionMade(bool moved) override;
};

}  // namespace tk
