#pragma once
// The 16 text-mode colours on a terminal's ANSI colours. Text mode counts blue, green, cyan,
// red; ANSI counts red, green, yellow, blue: the low three bits are reversed. A terminal with
// 16 colours shows the bright ones (8-15) as they are; one with 8 shows a bright foreground as
// bold (most terminals draw bold text bright) and a bright background as its dark colour. Dark
// grey, the text of disabled controls, would come out as black in bold, on many terminals the
// same as black: it is drawn dim instead (normal intensity where the terminal has no dim), in
// black, or in light grey on a black background.
#include <cstdint>

namespace term {

constexpr short kDefaultColor = -1;  // the terminal's own (use_default_colors)
constexpr std::uint8_t kDarkGrey = 8;   // text-mode colour 8

struct TermColor {
    short fore = kDefaultColor;
    short back = kDefaultColor;
    bool bold = false;
    bool dim = false;
    bool operator==(const TermColor&) const = default;
};

// The ANSI colour of a text-mode colour (0-15); anything else is the terminal's default.
short ansiColor(std::uint8_t textMode);

// fore and back as drawn on a terminal with `colors` colours (8 or more).
TermColor mapColor(std::uint8_t fore, std::uint8_t back, int colors);

}  // namespace term
