#pragma once
// How each CP850 code is drawn on a terminal. A UTF-8 terminal gets the code's Unicode glyph
// (box lines, the smileys, card suits and arrows of codes 1-31 and 127). Any other terminal gets the VT100
// line-drawing set (ACS) for lines, blocks and arrows, and a plain ASCII stand-in for the rest,
// so that nothing is garbled. No entry is ever a control character.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace term {

struct Glyph {
    char32_t wide = 0;  // drawn as this character when not 0
    char acs = 0;       // else as the ACS character with this letter (ACS_HLINE is 'q') when not 0
    char ascii = ' ';   // else as this; also the stand-in where ACS cannot be used
};

class GlyphTable {
public:
    explicit GlyphTable(bool utf8);

    bool utf8() const { return utf8_; }
    const Glyph& operator[](std::uint8_t code) const { return glyphs_[code]; }

    // CP850 text for writing straight to the terminal (no ACS there): UTF-8 or ASCII.
    std::string text(std::string_view cp850) const;

private:
    bool utf8_;
    std::array<Glyph, 256> glyphs_{};
};

}  // namespace term
