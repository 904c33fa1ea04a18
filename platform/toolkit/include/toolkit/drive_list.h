#pragma once
#include <string>
#include <vector>

#include "toolkit/control.h"

namespace tk {

// A one-row drop-down of the DOS view's drives, each as a drive text "c: [/]" (lower-case
// letter, colon, the host directory in brackets). A freshly made list shows the current drive.
class DriveList : public Control {
public:
    DriveList(Window& w, std::string name, int index);
    const std::string& drive() const;  // the drive text shown
    // Accepts a drive text or any path: only its first letter counts. Raises change when the
    // drive differs from the one shown. An unmapped letter is ignored.
    void setDrive(std::string_view text);
    static std::string driveText(char letter);  // "c: [/]"

    bool focusable() const override { return true; }
    bool usesEnter() const override { return dropped_; }
    bool handleKey(const KeyEvent& k) override;
    void handleMouse(const MouseEvent& m, bool doubleClick) override;
    void draw(CellScreen& screen) const override;
    void drawDropDown(CellScreen& screen) const;
    bool dropDownContains(int row, int col) const;
    bool dropped() const { return dropped_; }

    void drawOverlay(CellScreen& screen) const override { drawDropDown(screen); }
    bool overlayContains(int row, int col) const override { return dropDownContains(row, col); }
    bool closeOverlay() override;

private:
    void choose(int i);  // sets the drive of entry i
    bool droppedKey(const KeyEvent& k);
    void open(bool on);  // opens (highlight on the current drive) or closes the list
    void keepHighlightInView();
    std::vector<char> letters_;
    std::string text_;
    int current_ = 0;
    bool dropped_ = false;
    int highlight_ = 0;
    int top_ = 0;  // the first entry shown in the open list
};

}  // namespace tk
