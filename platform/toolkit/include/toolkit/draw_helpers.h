#pragma once
// Drawing pieces shared by the controls: boxes, captions with their access letter, inverse
// colours for highlights, the scroll bar of the lists.
#include <cstdint>
#include <string>
#include <string_view>

#include "display/cell_screen.h"
#include "toolkit/control.h"
#include "toolkit/scroll_bar.h"

namespace tk {

struct Colours {
    std::uint8_t fore, back;
    Colours inverse() const { return {back, fore}; }
};

// The colours a control draws its text in: its own, or, disabled, dark grey on its own background
// (light grey where the background is dark grey itself).
Colours textColours(const Control& c);
// The colour of a caption's access letter: the screen-wide one; a disabled control has none.
std::uint8_t accessColour(const Control& c, Colours text);

// CP850 box characters.
namespace glyphs {
constexpr char kArrowUp = 24, kArrowDown = 25, kPointRight = 16, kPointLeft = 17;
constexpr char kShade = static_cast<char>(176), kBlock = static_cast<char>(254);
constexpr char kHorizontal = static_cast<char>(196);
// Code 0, which no name holds, marks where a name too wide for its list was cut: the screen
// shows it as an ellipsis (a tilde where the terminal cannot).
constexpr char kCut = 0;
}  // namespace glyphs

void drawBox(CellScreen& s, int row, int col, int rows, int cols, Border border, Colours c);
// A caption without its "&" marker.
std::string plainCaption(std::string_view caption);
// Where the access letter stands in plainCaption(caption), or -1.
int accessPosition(std::string_view caption);
// Draws part [from, from + count) of the control's caption as shown at (row, col), the access
// letter in accessFore.
void drawCaption(CellScreen& s, int row, int col, const Control& control, std::size_t from,
                 std::size_t count, Colours c, std::uint8_t accessFore);
// The selected row of a list: inverse while the list has the focus, else on white (grey on white).
Colours highlightColours(Colours c, bool focused);
// A list's scroll bar in one column from (row, col), when the view needs one.
void drawScrollBar(CellScreen& s, int row, int col, const ScrollView& v, Colours c);
// A name too wide for width columns as a list shows it: its start, the cut mark and its end, the
// end at least its extension where that leaves room for a start, so that two names that differ
// late still differ on screen. A name that fits is given back as it is; out holds a cut one.
std::string_view fitName(std::string_view name, int width, std::string& out);
// The offset of a text of the given length aligned in a width.
int alignOffset(Align a, int length, int width);

}  // namespace tk
