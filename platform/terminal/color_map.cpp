/*
 * Maps text-mode colours to terminal colours; below 16 colours, bold stands for a bright
 * foreground and dim for dark grey.
 */
#include "terminal/color_map.h"

namespace term {

short ansiColor(std::uint8_t textMode) {
    if (textMode > 15) return kDefaultColor;
    const int low = textMode & 7;
    // Swaps bits 0 and 2, as text mode and ANSI order blue and red oppositely: 1 becomes 4, 6
    // becomes 3.
    const int reversed = ((low & 1) << 2) | (low & 2) | ((low & 4) >> 2);
    return static_cast<short>((textMode & 8) | reversed);
}

TermColor mapColor(std::uint8_t fore, std::uint8_t back, int colors) {
    TermColor c{ansiColor(fore), ansiColor(back), false};
    if (colors >= 16) return c;
    if (c.back >= 8) c.back = static_cast<short>(c.back - 8);
    if (fore == kDarkGrey) {
        c.fore = c.back == 0 ? 7 : 0;
        c.dim = true;
    } else if (c.fore >= 8) {
        c.fore = static_cast<short>(c.fore - 8);
        c.bold = true;
    }
    return c;
}

}  // namespace term
