#pragma once
// UTF-8 encoding and a decoder that steps over bytes that are not valid UTF-8.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace msdos {

void appendUtf8(std::string& out, char32_t ch);

namespace utf8_detail {

// Length of the sequence a lead byte starts, and the smallest character it may encode.
struct Lead {
    std::size_t length;
    char32_t bits;
    char32_t minimum;
};

inline std::optional<Lead> lead(unsigned char b) {
    if (b < 0x80) return Lead{1, b, 0};
    if ((b & 0xE0) == 0xC0) return Lead{2, static_cast<char32_t>(b & 0x1F), 0x80};
    if ((b & 0xF0) == 0xE0) return Lead{3, static_cast<char32_t>(b & 0x0F), 0x800};
    if ((b & 0xF8) == 0xF0) return Lead{4, static_cast<char32_t>(b & 0x07), 0x10000};
    return std::nullopt;
}

}  // namespace utf8_detail

// Decodes the character at s[i] and moves i past it. An invalid byte (stray continuation,
// overlong form, surrogate, beyond U+10FFFF, cut sequence) gives nullopt and moves i by one.
// Inline: the conversion of every name of a large directory calls it for each non-ASCII byte.
inline std::optional<char32_t> nextUtf8(std::string_view s, std::size_t& i) {
    auto l = utf8_detail::lead(static_cast<unsigned char>(s[i]));
    if (!l || i + l->length > s.size()) {
        ++i;
        return std::nullopt;
    }
    char32_t ch = l->bits;
    for (std::size_t k = 1; k < l->length; ++k) {
        auto b = static_cast<unsigned char>(s[i + k]);
        if ((b & 0xC0) != 0x80) {
            ++i;
            return std::nullopt;
        }
        ch = ch << 6 | (b & 0x3F);
    }
    bool bad = ch < l->minimum || ch > 0x10FFFF || (ch >= 0xD800 && ch <= 0xDFFF);
    i += bad ? 1 : l->length;
    if (bad) return std::nullopt;
    return ch;
}

// Host text made safe for a terminal line, as the screen draws names: the C0 control characters
// and DEL as their classic glyphs, the C1 ones and bytes that are not UTF-8 as "?", so no name
// in a message can send an escape sequence.
std::string printableText(std::string_view hostText);

}  // namespace msdos
