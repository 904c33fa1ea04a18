#include "msdos/host_name.h"

#include <cstdint>
#include <optional>

#include "msdos/cp850.h"
#include "msdos/utf8.h"

namespace msdos {

namespace {

bool plainAscii(std::string_view name) {
    for (char c : name)
        if (static_cast<unsigned char>(c) >= 0x80 || c == '\\' || c == '\0') return false;
    return true;
}

std::optional<std::string> converted(std::string_view hostName) {
    auto cp = utf8ToCp850(hostName);
    if (!cp || cp->find('\\') != std::string::npos || cp850ToHostText(*cp) != hostName) return std::nullopt;
    return cp;
}

// The characters of a host text that CP850 has; everything else (and the backslash) is left out.
std::string convertible(std::string_view s) {
    std::string out;
    for (std::size_t i = 0; i < s.size();) {
        auto ch = nextUtf8(s, i);
        if (!ch || *ch == U'\\' || *ch == 0) continue;
        if (auto code = fromUnicode(*ch)) out += static_cast<char>(*code);
    }
    return out;
}

// FNV-1a over the bytes, folded to 24 bits, as six hex digits.
std::string hashText(std::string_view bytes) {
    std::uint32_t h = 2166136261u;
    for (char c : bytes) h = (h ^ static_cast<unsigned char>(c)) * 16777619u;
    h = (h >> 24) ^ (h & 0xFFFFFF);
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out(6, '0');
    for (int i = 5; i >= 0; --i, h >>= 4) out[i] = kHex[h & 0xF];
    return out;
}

}  // namespace

std::string aliasOf(std::string_view hostName) {
    std::size_t dot = hostName.rfind('.');
    if (dot == 0 || dot == std::string_view::npos) dot = hostName.size();
    std::string ext = convertible(hostName.substr(dot));
    if (ext == ".") ext.clear();
    return convertible(hostName.substr(0, dot)) + "~" + hashText(hostName) + ext;
}

std::string dosNameOf(std::string_view hostName) { return dosNameIfOther(hostName).value_or(std::string(hostName)); }

std::optional<std::string> dosNameIfOther(std::string_view hostName) {
    if (plainAscii(hostName)) return std::nullopt;
    std::optional<std::string> dos = converted(hostName);
    if (!dos) return aliasOf(hostName);
    if (*dos == hostName) return std::nullopt;
    return dos;
}

}  // namespace msdos
