#pragma once
// UTF-8 encoding and a decoder that steps over bytes that are not valid UTF-8.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace msdos {

void appendUtf8(std::string& out, char32_t ch);

// Decodes the character at s[i] and moves i past it. An invalid byte (stray continuation,
// overlong form, surrogate, beyond U+10FFFF, cut sequence) gives nullopt and moves i by one.
std::optional<char32_t> nextUtf8(std::string_view s, std::size_t& i);

// Host text made safe for a terminal line, as the screen draws names: the C0 control characters
// and DEL as their classic glyphs, the C1 ones and bytes that are not UTF-8 as "?", so no name
// in a message can send an escape sequence.
std::string printableText(std::string_view hostText);

}  // namespace msdos
