#pragma once
#include "toolkit/control.h"

namespace tk {

// A check box: value 0 or 1; Space and a click toggle it; setting the value raises click.
class CheckBox : public Control {
public:
    CheckBox(Window& w, std::string name, int index)
        : Control(w, Kind::CheckBox, std::move(name), index) {}
    int value() const { return value_; }
    void setValue(int v);

    bool focusable() const override { return true; }
    bool handleKey(const KeyEvent& k) override;
    void handleMouse(const MouseEvent& m, bool doubleClick) override;
    void draw(CellScreen& screen) const override;

private:
    int value_ = 0;
};

}  // namespace tk
