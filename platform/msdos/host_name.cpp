#include "msdos/host_name.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <optional>

#include "cp850_table.h"
#include "msdos/utf8.h"
#include "upcase_word.h"

namespace msdos {

namespace {

bool plainByte(char c) { return static_cast<unsigned char>(c) < 0x80 && c != '\\' && c != '\0'; }

// The zero bytes of a word, marked by their high bit: subtracting one borrows into a byte's high
// bit only there (and, past a zero byte, in bytes above it).
constexpr std::uint64_t kOnes = 0x0101010101010101ull;
constexpr std::uint64_t kHighBits = 0x8080808080808080ull;
std::uint64_t zeroBytes(std::uint64_t w) { return (w - kOnes) & ~w & kHighBits; }
bool hasZeroByte(std::uint64_t w) { return zeroBytes(w) != 0; }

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

// What the conversion of a name found on its way, so that its alias needs no more passes.
struct Codes {
    bool whole = true;  // no byte was left out
    bool backslash = false;
    bool nul = false;  // which only an alias leaves out, as it does backslashes
    std::size_t lastDot = std::string::npos;  // in the codes
    std::size_t hostLastDot = std::string::npos;
};

// A mark (0x80) at the bytes of a word that end a run of plain ASCII: a byte of 0x80 or more, a
// dot, a backslash, a NUL. The lowest mark is always right.
std::uint64_t runEnds(std::uint64_t w) {
    return (w & kHighBits) | zeroBytes(w) | zeroBytes(w ^ ('.' * kOnes)) | zeroBytes(w ^ ('\\' * kOnes));
}

// Measured gain of taking the plain bytes eight at a time (bench_startup_bench, Release, median
// of nine starts in 100,000 files): 68.6 ms against 77.4 ms a byte at a time for long names
// ("long"), about 9 ms, 11%; short names ("plain") show no difference beyond noise.
// A host name's characters in CP850, in one pass, into `text`: each byte below 0x80 is its own
// code, the others are decoded and looked up; a byte that starts no valid character, or a
// character CP850 lacks, is left out. Only ASCII bytes have the codes of a dot, a backslash or a
// NUL, so those are noted one by one, and the bytes between them go up to eight at once. `text`
// keeps room for an alias mark.
Codes codesOf(std::string_view hostName, std::string& text) {
    text.resize(hostName.size() + kAliasMark);  // never more codes than bytes
    char* const start = text.data();
    char* out = start;
    Codes found;
    const Cp850Table& table = Cp850Table::get();
    const std::size_t n = hostName.size();
    for (std::size_t i = 0; i < n;) {
        // The plain bytes ahead go as one word (the codes have room for it; past the name's end
        // the word holds zeros, which end the run).
        const std::uint64_t w = codesAt(hostName, i);
        const std::uint64_t ends = runEnds(w);
        const std::size_t run = std::min<std::size_t>(ends == 0 ? 8 : std::countr_zero(ends) / 8, n - i);
        std::memcpy(out, &w, 8);
        out += run;
        i += run;
        if (run == 8 || i == n) continue;
        const char b = hostName[i];
        if (static_cast<unsigned char>(b) >= 0x80) {
            const std::optional<char32_t> ch = nextUtf8(hostName, i);
            const std::optional<std::uint8_t> code = ch ? table.code(*ch) : std::nullopt;
            if (code) *out++ = static_cast<char>(*code);
            else found.whole = false;
            continue;
        }
        if (b == '.') {
            found.lastDot = static_cast<std::size_t>(out - start);
            found.hostLastDot = i;
        }
        found.backslash = found.backslash || b == '\\';
        found.nul = found.nul || b == '\0';
        *out++ = b;
        ++i;
    }
    text.resize(static_cast<std::size_t>(out - start));
    return found;
}

// "~" and FNV-1a over the bytes (then over the salt's, when there is one), folded to 24 bits, as
// six hex digits, written at `to`.
void writeAliasMark(std::string_view bytes, unsigned salt, char* to) {
    std::uint32_t h = 2166136261u;
    for (char c : bytes) h = (h ^ static_cast<unsigned char>(c)) * 16777619u;
    for (; salt != 0; salt >>= 8) h = (h ^ (salt & 0xFF)) * 16777619u;
    h = (h >> 24) ^ (h & 0xFFFFFF);
    static constexpr char kHex[] = "0123456789ABCDEF";
    to[0] = '~';
    for (std::size_t i = kAliasMark - 1; i > 0; --i, h >>= 4) to[i] = kHex[h & 0xF];
}

// The characters CP850 has (a backslash and NUL left out too) before the extension, "~", the
// hash, then those of the extension, made in place of `codes`, those of the whole name.
void alias(std::string_view hostName, std::string& codes, const Codes& found, unsigned salt = 0) {
    std::size_t dot = found.lastDot;
    if (found.backslash || found.nul) {
        std::erase_if(codes, [](char c) { return c == '\\' || c == '\0'; });
        dot = codes.rfind('.');
    }
    // The extension's dot is the host name's last, and the last in the codes too: the text after
    // it holds none. A name whose only dot is its first has no extension.
    const bool extension = found.hostLastDot != std::string::npos && found.hostLastDot != 0;
    const std::size_t at = extension ? dot : codes.size();
    if (codes.size() - at == 1) codes.pop_back();  // a lone dot ends no extension
    const std::size_t tail = codes.size() - at;
    codes.resize(codes.size() + kAliasMark);  // within the room the codes keep
    char* const mark = codes.data() + at;
    for (std::size_t k = tail; k-- > 0;) mark[kAliasMark + k] = mark[k];  // an extension is short
    writeAliasMark(hostName, salt, mark);
}

}  // namespace

std::string aliasOf(std::string_view hostName, unsigned salt) {
    std::string codes;
    alias(hostName, codes, codesOf(hostName, codes), salt);
    return codes;
}

bool isOwnAlias(std::string_view dosName, std::string_view hostName) {
    return dosName.find('~') != std::string_view::npos && dosName == aliasOf(hostName);
}

std::string dosNameOf(std::string_view hostName) { return dosNameIfOther(hostName).value_or(std::string(hostName)); }

std::optional<std::string> dosNameIfOther(std::string_view hostName) {
    std::string dos;
    return dosNameIfOther(hostName, dos) ? std::optional<std::string>(std::move(dos)) : std::nullopt;
}

bool dosNameIfOther(std::string_view hostName, std::string& dos) {
    if (plainAscii(hostName)) return false;
    const Codes found = codesOf(hostName, dos);
    if (!found.whole || found.backslash) {
        alias(hostName, dos, found);
        return true;
    }
    return dos != hostName;
}

}  // namespace msdos
