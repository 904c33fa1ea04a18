#include "msdos/utf8.h"

#include "msdos/cp850.h"

namespace msdos {

void appendUtf8(std::string& out, char32_t ch) {
    if (ch < 0x80) {
        out += static_cast<char>(ch);
    } else if (ch < 0x800) {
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

namespace {

// Length of the sequence a lead byte starts, and the smallest character it may encode.
struct Lead {
    std::size_t length;
    char32_t bits;
    char32_t minimum;
};

std::optional<Lead> lead(unsigned char b) {
    if (b < 0x80) return Lead{1, b, 0};
    if ((b & 0xE0) == 0xC0) return Lead{2, static_cast<char32_t>(b & 0x1F), 0x80};
    if ((b & 0xF0) == 0xE0) return Lead{3, static_cast<char32_t>(b & 0x0F), 0x800};
    if ((b & 0xF8) == 0xF0) return Lead{4, static_cast<char32_t>(b & 0x07), 0x10000};
    return std::nullopt;
}

}  // namespace

std::optional<char32_t> nextUtf8(std::string_view s, std::size_t& i) {
    auto l = lead(static_cast<unsigned char>(s[i]));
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

std::string printableText(std::string_view hostText) {
    std::string out;
    for (std::size_t i = 0; i < hostText.size();) {
        const std::optional<char32_t> ch = nextUtf8(hostText, i);
        if (!ch || (*ch >= 0x80 && *ch < 0xA0)) out += '?';
        else if (*ch < 0x20 || *ch == 0x7F) appendUtf8(out, glyph(static_cast<std::uint8_t>(*ch)));
        else appendUtf8(out, *ch);
    }
    return out;
}

}  // namespace msdos
