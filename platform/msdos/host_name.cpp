#include "msdos/host_name.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <optional>

#include "msdos/cp850_table.h"
#include "msdos/utf8.h"

namespace msdos {

namespace {

bool plainByte(char c) { return static_cast<unsigned char>(c) < 0x80 && c != '\\' && c != '\0'; }

// Whether any byte of a word is zero: subtracting one borrows into a byte's high bit only there.
constexpr std::uint64_t kOnes = 0x0101010101010101ull;
constexpr std::uint64_t kHighBits = 0x8080808080808080ull;
bool hasZeroByte(std::uint64_t w) { return ((w - kOnes) & ~w & kHighBits) != 0; }

// Eight bytes to a step: every name of a large directory is looked at, most of them plain.
bool plainAscii(std::string_view name) {
    std::size_t at = 0;
    for (; at + 8 <= name.size(); at += 8) {
        std::uint64_t w;
        std::memcpy(&w, name.data() + at, 8);
        if ((w & kHighBits) != 0 || hasZeroByte(w) || hasZeroByte(w ^ ('\\' * kOnes))) return false;
    }
    return std::all_of(name.begin() + static_cast<std::ptrdiff_t>(at), name.end(), plainByte);
}

constexpr std::size_t kAliasMark = 7;  // "~" and six hex digits

// A host name's characters in CP850, in one pass, into `text`: each byte below 0x80 is its own
// code, the others are decoded and looked up; a byte that starts no valid character, or a
// character CP850 lacks, is left out. Whether nothing was.
bool codesOf(std::string_view hostName, std::string& text) {
    text.clear();
    text.reserve(hostName.size() + kAliasMark);
    bool whole = true;
    const Cp850Table& table = Cp850Table::get();
    for (std::size_t i = 0; i < hostName.size();) {
        const auto nonAscii = std::find_if(hostName.begin() + static_cast<std::ptrdiff_t>(i), hostName.end(),
                                           [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
        const auto run = static_cast<std::size_t>(nonAscii - hostName.begin()) - i;
        if (run > 0) {  // a run of ASCII bytes is copied whole
            text.append(hostName.substr(i, run));
            i += run;
            continue;
        }
        const std::optional<char32_t> ch = nextUtf8(hostName, i);
        const std::optional<std::uint8_t> code = ch ? table.code(*ch) : std::nullopt;
        if (code) text += static_cast<char>(*code);
        else whole = false;
    }
    return whole;
}

// "~" and FNV-1a over the bytes, folded to 24 bits, as six hex digits.
std::string aliasMark(std::string_view bytes) {
    std::uint32_t h = 2166136261u;
    for (char c : bytes) h = (h ^ static_cast<unsigned char>(c)) * 16777619u;
    h = (h >> 24) ^ (h & 0xFFFFFF);
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out(kAliasMark, '~');
    for (std::size_t i = kAliasMark - 1; i > 0; --i, h >>= 4) out[i] = kHex[h & 0xF];
    return out;
}

// The characters CP850 has (a backslash and NUL left out too) before the extension, "~", the
// hash, then those of the extension, made in place of `codes`, those of the whole name.
void alias(std::string_view hostName, std::string& codes) {
    std::erase_if(codes, [](char c) { return c == '\\' || c == '\0'; });
    const std::size_t dot = hostName.rfind('.');
    // The extension's dot is the last in the kept codes too: the text after it holds none.
    const std::size_t at = dot == 0 || dot == std::string_view::npos ? codes.size() : codes.rfind('.');
    if (codes.size() - at == 1) codes.pop_back();  // a lone dot ends no extension
    codes.insert(at, aliasMark(hostName));  // the codes have room for it
}

}  // namespace

std::string aliasOf(std::string_view hostName) {
    std::string codes;
    codesOf(hostName, codes);
    alias(hostName, codes);
    return codes;
}

std::string dosNameOf(std::string_view hostName) { return dosNameIfOther(hostName).value_or(std::string(hostName)); }

std::optional<std::string> dosNameIfOther(std::string_view hostName) {
    std::string dos;
    return dosNameIfOther(hostName, dos) ? std::optional<std::string>(std::move(dos)) : std::nullopt;
}

bool dosNameIfOther(std::string_view hostName, std::string& dos) {
    if (plainAscii(hostName)) return false;
    if (!codesOf(hostName, dos) || dos.find('\\') != std::string::npos) {
        alias(hostName, dos);
        return true;
    }
    return dos != hostName;
}

}  // namespace msdos
