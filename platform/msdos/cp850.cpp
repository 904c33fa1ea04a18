#include "msdos/cp850.h"

#include <algorithm>
#include <array>

#include "cp850_table.h"
#include "msdos/utf8.h"

namespace msdos {

namespace {

// The glyphs the screen shows for the control codes 0-31 and for 127. No name holds code 0: the
// lists draw it where they cut a name too wide for them, as an ellipsis.
constexpr std::array<char32_t, 32> kControlGlyphs = {
    U'\u2026',     U'\u263A', U'\u263B', U'\u2665', U'\u2666', U'\u2663', U'\u2660', U'\u2022',
    U'\u25D8', U'\u25CB', U'\u25D9', U'\u2642', U'\u2640', U'\u266A', U'\u266B', U'\u263C',
    U'\u25BA', U'\u25C4', U'\u2195', U'\u203C', U'\u00B6', U'\u00A7', U'\u25AC', U'\u21A8',
    U'\u2191', U'\u2193', U'\u2192', U'\u2190', U'\u221F', U'\u2194', U'\u25B2', U'\u25BC'};
constexpr char32_t kGlyph127 = U'\u2302';

// Lower-case letters of CP850 and their capitals, beyond a-z.
constexpr std::array<std::pair<std::uint8_t, std::uint8_t>, 33> kAccentedCapitals = {{
    {0x81, 0x9A}, {0x82, 0x90}, {0x83, 0xB6}, {0x84, 0x8E}, {0x85, 0xB7}, {0x86, 0x8F},
    {0x87, 0x80}, {0x88, 0xD2}, {0x89, 0xD3}, {0x8A, 0xD4}, {0x8B, 0xD8}, {0x8C, 0xD7},
    {0x8D, 0xDE}, {0x91, 0x92}, {0x93, 0xE2}, {0x94, 0x99}, {0x95, 0xE3}, {0x96, 0xEA},
    {0x97, 0xEB}, {0x98, 'Y'},  {0x9B, 0x9D}, {0xA0, 0xB5}, {0xA1, 0xD6}, {0xA2, 0xE0},
    {0xA3, 0xE9}, {0xA4, 0xA5}, {0xA6, 'A'},  {0xA7, 'O'},  {0xC6, 0xC7}, {0xD0, 0xD1},
    {0xE4, 0xE5}, {0xE7, 0xE8}, {0xEC, 0xED},
}};

constexpr std::array<std::uint8_t, 256> makeUpcaseTable() {
    std::array<std::uint8_t, 256> t{};
    // Every code starts out standing for itself, except that a-z drop by 32: 'a' (97) becomes 65.
    // The accented pairs are laid over this next. Both 'y' and 0x98 end at 'Y', so folding cannot
    // be undone.
    for (int c = 0; c < 256; ++c) t[c] = static_cast<std::uint8_t>(c >= 'a' && c <= 'z' ? c - 32 : c);
    for (auto [lower, upper] : kAccentedCapitals) t[lower] = upper;
    return t;
}

}  // namespace

constexpr std::array<std::uint8_t, 256> kUpcaseTable = makeUpcaseTable();

// By the table rather than glibc's converter, whose module the program would otherwise load at
// start-up for the first name it shows.
std::optional<std::string> utf8ToCp850(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    const Cp850Table& table = Cp850Table::get();
    // The loop has no step of its own: nextUtf8 gets i to move it past the character it reads.
    for (std::size_t i = 0; i < utf8.size();) {
        const std::optional<char32_t> ch = nextUtf8(utf8, i);
        const std::optional<std::uint8_t> code = ch ? table.code(*ch) : std::nullopt;
        // One unreadable character, or one without a CP850 code, refuses the whole string; a
        // substitute would make the result name something else.
        if (!code) return std::nullopt;
        out += static_cast<char>(*code);
    }
    return out;
}

char32_t glyph(std::uint8_t code) {
    // Code 0 comes out as a space, the first entry of the array.
    if (code < 32) return kControlGlyphs[code];
    if (code == 127) return kGlyph127;
    return Cp850Table::get().unicode(code);
}

std::string cp850ToUtf8(std::string_view cp850) {
    std::string out;
    out.reserve(cp850.size());
    for (char c : cp850) appendUtf8(out, glyph(static_cast<std::uint8_t>(c)));
    return out;
}

std::string cp850ToHostText(std::string_view cp850) {
    std::string out;
    out.reserve(cp850.size());
    const auto& table = Cp850Table::get();
    for (char c : cp850) appendUtf8(out, table.unicode(static_cast<std::uint8_t>(c)));
    return out;
}

std::optional<std::uint8_t> fromUnicode(char32_t ch) { return Cp850Table::get().code(ch); }

std::string upcase(std::string_view cp850) {
    std::string out(cp850);
    for (char& c : out) c = static_cast<char>(upcase(static_cast<std::uint8_t>(c)));
    return out;
}

bool equalIgnoringCase(std::string_view a, std::string_view b) {
    // Folding maps one byte to one byte, so texts of different length cannot be equal and are not
    // compared.
    return a.size() == b.size() && compareIgnoringCase(a, b) == 0;
}

// Equal bytes need no look-up; names in one directory often share a long prefix.
int compareIgnoringCase(std::string_view a, std::string_view b) {
    const std::size_t n = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < n; ++i) {
        if (a[i] == b[i]) continue;
        // The bytes go through unsigned values, so codes from 128 up sort after ASCII even where
        // char is signed.
        const int ua = upcase(static_cast<std::uint8_t>(a[i])), ub = upcase(static_cast<std::uint8_t>(b[i]));
        if (ua != ub) return ua - ub;
    }
    // With the common part equal, the shorter text comes first: "AB" before "ABC".
    return a.size() < b.size() ? -1 : a.size() > b.size() ? 1 : 0;
}

}  // namespace msdos
