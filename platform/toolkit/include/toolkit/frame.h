#pragma once
#include "toolkit/control.h"

namespace tk {

// A bordered group. Its children count positions from its inside; a disabled or hidden frame
// makes every child unable to take the focus or a click.
class Frame : public Control {
public:
    Frame(Window& w, std::string name, int index) : Control(w, Kind::Frame, std::move(name), index) {}
    void draw(CellScreen& screen) const override;
};

}  // namespace tk
