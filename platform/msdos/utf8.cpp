/*
 * Encodes code points as UTF-8 and makes host text fit for display: control characters below 0x20
 * and 0x7F become glyphs, while undecodable input and the controls from 0x80 to 0x9F become "?".
 */
#include "msdos/utf8.h"

#include "msdos/cp850.h"

namespace msdos {

void appendUtf8(std::string& out, char32_t ch) {
    if (ch < 0x80) {
        out += static_cast<char>(ch);
    } else if (ch < 0x800) {
        // The lead byte tells the length and the next one carries the low six bits: U+00E9 becomes
        // C3 A9.
        out += static_cast<char>(0xC0 | ch >> 6);
        out += static_cast<char>(0x80 | (ch & 0x3F));
    } else if (ch < 0x10000) {
        out += static_cast<char>(0xE0 | ch >> 12);
        out += static_cast<char>(0x80 | (ch >> 6 & 0x3F));
        out += static_cast<char>(0x80 | (ch & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | ch >> 18);
        out += static_cast<char>(0x80 | (ch >> 12 & 0x3F));
        out += static_cast<char>(0x80 | (ch >> 6 & 0x3F));
        out += static_cast<char>(0x80 | (ch & 0x3F));
    }
}

std::string printableText(std::string_view hostText) {
    std::string out;
    // nextUtf8 moves i forward, so the loop has no step of its own.
    for (std::size_t i = 0; i < hostText.size();) {
        const std::optional<char32_t> ch = nextUtf8(hostText, i);
        if (!ch || (*ch >= 0x80 && *ch < 0xA0)) out += '?';
        else if (*ch < 0x20 || *ch == 0x7F) appendUtf8(out, glyph(static_cast<std::uint8_t>(*ch)));
        else appendUtf8(out, *ch);
    }
    return out;
}

}  // namespace msdos
