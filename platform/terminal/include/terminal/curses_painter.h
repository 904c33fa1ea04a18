#pragma once
// Draws the cell screen into curses' standard screen: each cell's glyph in its colours, only the
// cells that changed since the last present, the screen placed by its layout, or the notice on a
// terminal too small for it. Needs an initialised curses screen.
#include <string>

#include "terminal/color_pairs.h"
#include "terminal/glyph_table.h"
#include "terminal/screen_layout.h"
#include "toolkit/cell_screen.h"

namespace term {

class CursesPainter {
public:
    // notice: CP850 text shown while the terminal is smaller than 80 x 24.
    CursesPainter(const GlyphTable& glyphs, std::string notice);

    // The terminal now has this size: curses is resized and everything is drawn again.
    void setTerminalSize(int rows, int cols);
    const ScreenLayout& layout() const { return layout_; }

    void present(const tk::CellScreen& screen);
    // Keeps the screen without drawing it (the terminal belongs to a child); the next redraw
    // shows it.
    void remember(const tk::CellScreen& screen);
    // The terminal shows something else now (a child's output): the next present repaints all
    // of it.
    void invalidate();
    // Repaints the last presented screen (or the notice) now.
    void redraw();

private:
    void drawCell(int row, int col, const tk::Cell& cell);
    void drawGlyph(int y, int x, const Glyph& g, unsigned attributes, short pair);
    void drawNotice();
    bool placeCursor(const tk::CellScreen& screen);

    const GlyphTable& glyphs_;
    std::string notice_;
    bool colors_;
    bool defaultColors_;
    int colorCount_;
    ColorPairs pairs_;
    int rows_ = 0;
    int cols_ = 0;
    ScreenLayout layout_;
    tk::CellScreen shown_;
    bool full_ = true;      // the next present draws every cell: curses holds no screen of ours
    bool repaint_ = false;  // the next present repaints the whole terminal from what curses holds
    int cursor_ = -1;  // curses cursor visibility last set
    int cursorRow_ = -1;
    int cursorCol_ = -1;
};

}  // namespace term
