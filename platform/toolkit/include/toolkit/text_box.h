#pragma once
#include <algorithm>
#include <cstddef>

#include "toolkit/control.h"

namespace tk {

// A single-line text box: caret, insert, Backspace, Delete, Home, End, arrows and a selection.
// Typing with a selection replaces it. Typing that would make the text longer than maxLength
// (when not 0) is refused with a beep, so that a box whose text is stored in a field of that
// width holds exactly what will be stored; the program's own setText is not limited. Setting the
// text raises change. With a border (border
// style 1, three rows high) the text stands on the middle row inside the box.
class TextBox : public Control {
public:
    TextBox(Window& w, std::string name, int index)
        : Control(w, Kind::TextBox, std::move(name), index) {}
    const std::string& text() const { return text_; }
    void setText(std::string t);  // caret to the end, no selection; raises change
    int selStart() const { return std::min(anchor_, caret_); }
    int selLength() const { return std::max(anchor_, caret_) - selStart(); }
    void setSelStart(int v);   // also the caret; clears the selection length
    void setSelLength(int v);  // clipped to the text
    int caret() const { return caret_; }
    Border border = Border::None;
    int maxLength = 0;
    // Whether a text of that many characters is within maxLength (any, when it is 0).
    bool holds(std::size_t characters) const {
        return maxLength == 0 || characters <= static_cast<std::size_t>(maxLength);
    }

    bool focusable() const override { return true; }
    bool handleKey(const KeyEvent& k) override;
    void handleMouse(const MouseEvent& m, bool doubleClick) override;
    void draw(CellScreen& screen) const override;

private:
    void edit(std::string t, int caret);  // changes the text and raises change
    void replaceSelection(std::string_view with);
    bool deleteKey(bool before);
    void moveCaret(int to, bool extend);
    int textRow() const;
    int textCol() const;
    int textWidth() const;
    void keepCaretVisible();
    std::string text_;
    int anchor_ = 0, caret_ = 0, scroll_ = 0;
};

}  // namespace tk
