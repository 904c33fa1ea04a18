/*
 * Edits and draws a single line of text. A selection runs between an anchor and a caret, the end
 * that moves. Changes made by keys, deletion or program pass through one routine that stores the
 * text, collapses the selection, scrolls and raises the change event; plain caret moves only
 * scroll. Drawing and mouse clicks share the same scroll offset and text origin, so a click lands
 * on the character shown there.
 */
#include "toolkit/text_box.h"

#include "toolkit/application.h"
#include "toolkit/draw_helpers.h"
#include "toolkit/window.h"

namespace tk {

namespace {
int length(const std::string& s) { return static_cast<int>(s.size()); }
}  // namespace

void TextBox::setText(std::string t) {
    // Measured before the move, which may leave the argument empty.
    int end = length(t);
    edit(std::move(t), end);
}

void TextBox::setSelStart(int v) {
    // Collapses the selection, so a start has to be set before a length.
    anchor_ = caret_ = std::clamp(v, 0, length(text_));
    keepCaretVisible();
}

void TextBox::setSelLength(int v) {
    // A negative length counts as 0, and one past the end stops at the end of the text.
    caret_ = std::clamp(anchor_ + std::max(v, 0), 0, length(text_));
    keepCaretVisible();
}

void TextBox::edit(std::string t, int caret) {
    text_ = std::move(t);
    anchor_ = caret_ = std::clamp(caret, 0, length(text_));
    keepCaretVisible();
    // Raised last, so that a handler finds text, caret and scroll already in agreement.
    raiseChange();
}

void TextBox::replaceSelection(std::string_view with) {
    std::string t = text_;
    int from = selStart();
    t.replace(from, selLength(), with);
    edit(std::move(t), from + static_cast<int>(with.size()));
}

bool TextBox::deleteKey(bool before) {
    // With nothing selected, the one character beside the caret becomes the selection; at either
    // end of the text the key is consumed without a change event.
    if (selLength() == 0) {
        int at = before ? caret_ - 1 : caret_;
        if (at < 0 || at >= length(text_)) return true;
        anchor_ = at;
        caret_ = at + 1;
    }
    replaceSelection("");
    return true;
}

void TextBox::moveCaret(int to, bool extend) {
    caret_ = std::clamp(to, 0, length(text_));
    if (!extend) anchor_ = caret_;
    keepCaretVisible();
}

bool TextBox::handleKey(const KeyEvent& k) {
    switch (k.key) {
        case Key::Char:
            if (k.alt || k.ctrl || k.ch < 32) return false;
            // Asks about the length after the keystroke: 10 characters with 3 selected would
            // become 8, so typing over a selection can still fit in a full box.
            if (!holds(text_.size() - static_cast<std::size_t>(selLength()) + 1)) {
                app().backend().bell();
                return true;
            }
            replaceSelection(std::string(1, static_cast<char>(k.ch)));
            return true;
        case Key::Backspace: return deleteKey(true);
        case Key::Delete: return deleteKey(false);
        case Key::Left: moveCaret(caret_ - 1, k.shift); return true;
        case Key::Right: moveCaret(caret_ + 1, k.shift); return true;
        case Key::Home: moveCaret(0, k.shift); return true;
        case Key::End: moveCaret(length(text_), k.shift); return true;
        default: return false;
    }
}

void TextBox::handleMouse(const MouseEvent& m, bool) {
    if (m.action != MouseEvent::Action::Press) return;
    // With scroll 6 and text starting at column 11, a click at column 14 gives position 9;
    // moveCaret clamps clicks beyond the text.
    moveCaret(scroll_ + m.col - textCol(), false);
}

int TextBox::textRow() const { return screenRow() + (border != Border::None ? height() / 2 : 0); }
int TextBox::textCol() const { return screenCol() + (border != Border::None ? 1 : 0); }
int TextBox::textWidth() const {
    // At least 1, or the clamp in keepCaretVisible would have its bounds reversed.
    return std::max(1, width() - (border != Border::None ? 2 : 0));
}

// The caret in view, and the box scrolled no further than the text's end needs: when typing
// replaces a long selection, the short new text shows from its start.
void TextBox::keepCaretVisible() {
    int w = textWidth();
    scroll_ = std::clamp(scroll_, caret_ - w + 1, caret_);
    // The extra cell is for a caret after the last character: 15 characters in a width of 10
    // scroll to 6 at most.
    scroll_ = std::min(scroll_, std::max(0, length(text_) - w + 1));
}

void TextBox::draw(CellScreen& s) const {
    Colours c{fore(), back()};
    s.fill(screenRow(), screenCol(), height(), width(), Cell{' ', c.fore, c.back});
    drawBox(s, screenRow(), screenCol(), height(), width(), border, c);
    int w = textWidth(), row = textRow(), col = textCol();
    bool focused = showsFocus();
    std::string shown = text_.substr(std::min<std::size_t>(scroll_, text_.size()), w);
    Colours text = textColours(*this);
    s.put(row, col, shown, text.fore, text.back);
    if (focused && selLength() > 0) {
        // Only the part of the selection inside the visible columns is repainted, with the colours
        // swapped.
        int from = std::max(selStart(), scroll_), to = std::min(selStart() + selLength(), scroll_ + w);
        if (to > from) s.put(row, col + from - scroll_, text_.substr(from, to - from), c.back, c.fore);
    }
    if (focused) {
        s.cursorVisible = true;
        s.cursorRow = row;
        s.cursorCol = col + caret_ - scroll_;
    }
}

}  // namespace tk
