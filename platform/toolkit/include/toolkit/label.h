#pragma once
#include <span>
#include <vector>

#include "display/text_wrap.h"
#include "toolkit/control.h"

namespace tk {

// Static text: aligned, optionally bordered; without auto-size the caption wraps at word
// boundaries inside the area (the border's inside when bordered). Not focusable; its access key
// moves the focus to the next control in tab order that can take it.
class Label : public Control {
public:
    Label(Window& w, std::string name, int index) : Control(w, Kind::Label, std::move(name), index) {}
    Align align = Align::Left;
    Border border = Border::None;
    bool autoSize = false;
    bool wordWrap = true;
    // With auto-size the label takes the width of its text (and its border).
    void setCaption(std::string text) override;
    void draw(CellScreen& screen) const override;

private:
    std::span<const TextLine> linesFor(int cols) const;
    mutable TextLine whole_{};               // the caption on one line
    mutable std::vector<TextLine> wrapped_;  // the caption wrapped in wrappedAt_ columns
    mutable int wrappedAt_ = -1;
};

}  // namespace tk
