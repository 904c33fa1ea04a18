#include "terminal/glyph_table.h"

#include <utility>

#include "msdos/cp850.h"

namespace term {

namespace {

// ASCII stand-ins for codes 0-31 (the symbols the screen shows for them; 0, the ellipsis of a cut
// name, as a tilde) and 128-255, 16 to a line.
constexpr std::string_view kLowAscii = "~oo*****#o#*****><|!PS_|^v><L-^v";
constexpr std::string_view kHighAscii =
    "CueaaaaceeeiiiAA"
    "EaAooouuyOUoLOxf"
    "aiounNao?R-?\?!<>"
    "###|+AAAC+|++cY+"
    "++++-+aA+++++=+*"
    "dDEEEiIII++##|I#"
    "OsOOoOupPUUUyY-'"
    "-+=?PS/,o\".132# ";
// asciiFor indexes both strings without a bounds check, so a lost character would shift or overrun
// the lookups.
static_assert(kLowAscii.size() == 32 && kHighAscii.size() == 128);

// Codes that the VT100 line-drawing set can show, with their ACS letters.
constexpr std::pair<std::uint8_t, char> kAcs[] = {
    {4, '`'},   {7, '~'},   {16, '+'},  {17, ','},  {24, '-'},  {25, '.'},  {26, '+'},
    {27, ','},  {30, '-'},  {31, '.'},  {156, '}'}, {176, 'a'}, {177, 'a'}, {178, 'a'},
    {179, 'x'}, {180, 'u'}, {185, 'u'}, {186, 'x'}, {187, 'k'}, {188, 'j'}, {191, 'k'},
    {192, 'm'}, {193, 'v'}, {194, 'w'}, {195, 't'}, {196, 'q'}, {197, 'n'}, {200, 'm'},
    {201, 'l'}, {202, 'v'}, {203, 'w'}, {204, 't'}, {205, 'q'}, {206, 'n'}, {217, 'j'},
    {218, 'l'}, {219, '0'}, {220, '0'}, {223, '0'}, {241, 'g'}, {248, 'f'}, {250, '~'},
    {254, '0'},
};

char asciiFor(std::uint8_t code) {
    if (code < 32) return kLowAscii[code];
    // 127 is DEL, a control character, so it cannot stand for itself as 32-126 do.
    if (code == 127) return '^';
    if (code < 128) return static_cast<char>(code);
    return kHighAscii[code - 128];
}

}  // namespace

GlyphTable::GlyphTable(bool utf8) : utf8_(utf8) {
    // An int, because a uint8_t would wrap from 255 to 0 and the loop would not end.
    for (int code = 0; code < 256; ++code) {
        Glyph& g = glyphs_[code];
        g.ascii = asciiFor(static_cast<std::uint8_t>(code));
        if (utf8) g.wide = msdos::glyph(static_cast<std::uint8_t>(code));
    }
    if (utf8) return;
    for (auto [code, letter] : kAcs) glyphs_[code].acs = letter;
}

std::string GlyphTable::text(std::string_view cp850) const {
    if (utf8_) return msdos::cp850ToUtf8(cp850);
    std::string out;
    out.reserve(cp850.size());
    // char may be signed: without the cast, code 196 would index as -60.
    for (char c : cp850) out += glyphs_[static_cast<std::uint8_t>(c)].ascii;
    return out;
}

}  // namespace term
