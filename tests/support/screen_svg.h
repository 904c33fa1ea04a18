#pragma once
// A picture of a cell screen: an SVG of monospace text cells in the 16 text-mode colours, for
// the README and for looking at a failing screen test.
#include <string>

#include "display/cell_screen.h"

namespace qvtest {

// Cells are 9 x 16 pixels, as on the VGA text screen. Each run of cells of one row that share
// their colours is one rectangle and, unless it is all blanks, one text element that places every
// character at its cell, so that the columns line up whatever the font. The terminal's own colours show as
// light grey on black.
std::string toSvg(const tk::CellScreen& screen);

}  // namespace qvtest
