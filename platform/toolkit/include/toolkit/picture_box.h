#pragma once
#include "toolkit/control.h"

namespace tk {

// An empty strip; with a single border and one row high it draws as a horizontal rule.
class PictureBox : public Control {
public:
    PictureBox(Window& w, std::string name, int index)
        : Control(w, Kind::PictureBox, std::move(name), index) {}
    Border border = Border::Single;
    void draw(CellScreen& screen) const override;
};

}  // namespace tk
