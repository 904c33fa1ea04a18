#pragma once
// Code page 850: the single-byte text of the DOS view. Every name, caption and record byte the
// program handles is CP850; conversion to and from the host happens only at the edges.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace msdos {

// UTF-8 (or any host bytes) to CP850. Returns nullopt when a character has no CP850 code or the
// bytes are not valid UTF-8; use it to decide whether a host name needs an alias.
std::optional<std::string> utf8ToCp850(std::string_view utf8);

// CP850 to UTF-8. Codes 1-31 and 127 become the glyphs the screen shows for them (U+263A ...), never control
// characters; code 0 becomes a space.
std::string cp850ToUtf8(std::string_view cp850);

// CP850 to the host's UTF-8 for names and command lines: every code becomes its own character,
// the control codes stay control characters. The inverse of utf8ToCp850.
std::string cp850ToHostText(std::string_view cp850);

// The Unicode glyph drawn for one CP850 code (0, the mark of a cut name, as an ellipsis).
char32_t glyph(std::uint8_t code);

// The CP850 code of a typed Unicode character, or nullopt when CP850 lacks it.
std::optional<std::uint8_t> fromUnicode(char32_t ch);

// The DOS upper-case rule: a-z to A-Z, the lower-case accented letters of CP850 to their capitals,
// and the three letters without a capital in CP850 (y-diaeresis, the ordinal indicators) to Y, A, O.
// The table is constant-initialised and the per-code form inline: sorting and matching a large
// directory look up every character of every name.
extern const std::array<std::uint8_t, 256> kUpcaseTable;
inline std::uint8_t upcase(std::uint8_t code) { return kUpcaseTable[code]; }
std::string upcase(std::string_view cp850);

// Whether two CP850 texts are the same under the upper-case rule.
bool equalIgnoringCase(std::string_view a, std::string_view b);

// The order of two CP850 texts under the upper-case rule: negative, zero or positive as
// upcase(a) compares with upcase(b), without making either.
int compareIgnoringCase(std::string_view a, std::string_view b);

}  // namespace msdos
