#pragma once
#include "toolkit/control.h"

namespace tk {

// A three-row push button. Making one button the default takes the flag from every other button
// of its window. Enter on a focused button and Space click it.
class CommandButton : public Control {
public:
    CommandButton(Window& w, std::string name, int index)
        : Control(w, Kind::CommandButton, std::move(name), index) {}
    bool isDefault() const { return default_; }
    void setDefault(bool on);
    bool isCancel() const { return cancel_; }
    void setCancel(bool on) { cancel_ = on; }
    void click() { raiseClick(); }

    bool focusable() const override { return true; }
    bool usesEnter() const override { return true; }
    bool handleKey(const KeyEvent& k) override;
    void handleMouse(const MouseEvent& m, bool doubleClick) override;
    void draw(CellScreen& screen) const override;

private:
    bool default_ = false;
    bool cancel_ = false;
};

}  // namespace tk
