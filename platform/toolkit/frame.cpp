/*
 * Draws a frame as a filled, single-line box with its caption set into the top border between two
 * blanks.
 */
#include "toolkit/frame.h"

#include "toolkit/application.h"
#include "toolkit/draw_helpers.h"

namespace tk {

void Frame::draw(CellScreen& s) const {
    Colours c{fore(), back()};
    int row = screenRow(), col = screenCol();
    s.fill(row, col, height(), width(), Cell{' ', c.fore, c.back});
    drawBox(s, row, col, height(), width(), Border::Single, c);
    const std::string& text = shownCaption();
    if (text.empty() || width() < 5) return;
    // The corners and the two blanks take four columns: width 20 leaves 16, and a longer caption
    // is cut there.
    int room = width() - 4;
    s.put(row, col + 1, " ", c.fore, c.back);
    Colours captionColours = textColours(*this);
    drawCaption(s, row, col + 2, *this, 0, room, captionColours, accessColour(*this, captionColours));
    int shown = std::min(room, static_cast<int>(text.size()));
    s.put(row, col + 2 + shown, " ", c.fore, c.back);
}

}  // namespace tk
