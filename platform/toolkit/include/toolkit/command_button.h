#pragma once
#include "toolkit/control.h"

namespace tk {

// A three-row push button. Making one button the default takes the flag from every other button
// of its window. Enter on a focused button and Space click it. The mouse clicks it when its
// button goes up over it: while held down over it the button looks pressed, and moving off
// before the release lets it go without a click.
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
    bool holdsMouse() const override { return held_; }
    void releaseMouse() override { held_ = pressed_ = false; }
    bool pressed() const { return pressed_; }
    void draw(CellScreen& screen) const override;

private:
    bool default_ = false;
    bool cancel_ = false;
    bool held_ = false;     // the mouse button went down on it and is not up yet
    bool pressed_ = false;  // held, with the pointer over it
};

}  // namespace tk
