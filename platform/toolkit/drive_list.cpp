/*
 * Fills a combo box with one entry per drive and starts on the current drive. Entries are found
 * again by their first character, so driveText() must keep the letter in front. Choosing goes
 * through the inherited select(), which leads to selectionMade() and the Change event.
 */
#include "toolkit/drive_list.h"

#include "letter_case.h"
#include "msdos/cp850.h"
#include "msdos/dos_view.h"
#include "toolkit/application.h"

namespace tk {

DriveList::DriveList(Window& w, std::string name, int index)
    : ComboBox(w, Kind::DriveList, std::move(name), index) {
    const msdos::DosView& dos = app().dosView();
    int current = 0;
    for (char letter : dos.drives().letters()) {
        if (letter == dos.currentDrive()) current = listCount();
        addItem(driveText(letter));
    }
    // Set directly rather than through select(), so construction raises no Change.
    if (listCount() > 0) listIndex_ = current;
}

std::string DriveList::driveText(char letter) const {
    char upper = static_cast<char>(upperLetter(static_cast<std::uint8_t>(letter)));
    const std::string& root = app().dosView().drives().hostRoot(upper);
    // A host path that has no CP850 form is shown with its bytes unchanged.
    std::string shown = msdos::utf8ToCp850(root).value_or(root);
    char lower = static_cast<char>(upper - 'A' + 'a');
    return std::string(1, lower) + ": [" + shown + "]";
}

std::string DriveList::drive() const { return listIndex_ >= 0 ? item(listIndex_) : std::string(); }

void DriveList::setDrive(std::string_view text) {
    if (text.empty()) return;
    std::uint8_t letter = upperLetter(static_cast<std::uint8_t>(text[0]));
    // Letters compare without regard to case, and a drive not in the list leaves the selection as
    // it was.
    for (int i = 0; i < listCount(); ++i)
        if (upperLetter(static_cast<std::uint8_t>(itemText(i)[0])) == letter) return select(i);
}

void DriveList::selectionMade(bool moved) {
    if (moved) raiseChange();
}

}  // namespace tk
