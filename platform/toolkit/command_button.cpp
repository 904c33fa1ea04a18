#include "toolkit/command_button.h"

#include "toolkit/application.h"
#include "toolkit/draw_helpers.h"
#include "toolkit/window.h"

namespace tk {

void CommandButton::setDefault(bool on) {
    if (on) {
        for (const auto& c : window().controls())
            if (c->kind() == Kind::CommandButton && c.get() != this)
                static_cast<CommandButton&>(*c).default_ = false;
    }
    default_ = on;
}

bool CommandButton::handleKey(const KeyEvent& k) {
    bool press = k.key == Key::Enter || (k.key == Key::Char && k.ch == ' ' && !k.alt);
    if (press) raiseClick();
    return press;
}

void CommandButton::handleMouse(const MouseEvent& m, bool) {
    using A = MouseEvent::Action;
    if (m.action == A::Press) held_ = true;
    if (!held_) return;
    pressed_ = contains(m.row, m.col);
    if (m.action != A::Release) return;
    bool click = pressed_ && canFocus();  // not when switched off or hidden meanwhile
    releaseMouse();
    if (click) raiseClick();
}

// A single box, a double one for the default button; the focused button has pointers on the
// sides of its caption row. A disabled button is neither default nor focused to look at, and its
// caption is grey without its access letter. Pressed, it shows in inverse colours.
void CommandButton::draw(CellScreen& s) const {
    const Settings& set = app().settings();
    const bool live = effectivelyEnabled(), down = pressed_ && live;
    Colours c = down ? Colours{back(), fore()} : Colours{fore(), back()};
    int row = screenRow(), col = screenCol(), rows = height(), cols = width();
    // A box covers its edges: only its inside needs blanks.
    if (rows >= 3) {
        drawBox(s, row, col, rows, cols, default_ && live ? Border::Double : Border::Single, c);
        s.fill(row + 1, col + 1, rows - 2, cols - 2, Cell{' ', c.fore, c.back});
    } else {
        s.fill(row, col, rows, cols, Cell{' ', c.fore, c.back});
    }
    int mid = row + rows / 2;
    int inner = rows >= 3 ? cols - 2 : cols;
    int start = rows >= 3 ? col + 1 : col;
    if (hasFocus() && live) {
        s.put(mid, col, std::string_view(&glyphs::kPointRight, 1), c.fore, c.back);
        s.put(mid, col + cols - 1, std::string_view(&glyphs::kPointLeft, 1), c.fore, c.back);
    }
    const std::string& text = shownCaption();
    int len = std::min(inner, static_cast<int>(text.size()));
    Colours shown = down ? c : textColours(*this);
    if (live && !down && set.buttonTextColour >= 0)
        shown.fore = static_cast<std::uint8_t>(set.buttonTextColour);
    drawCaption(s, mid, start + alignOffset(Align::Center, len, inner), *this, 0, len, shown,
                accessColour(*this, shown));
}

}  // namespace tk
