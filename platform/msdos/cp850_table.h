#pragma once
// The Unicode character of every CP850 code, as glibc's iconv defines them (codes 0-31 and 127
// are the control characters there), and the way back. Built once.
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace msdos {

class Cp850Table {
public:
    static const Cp850Table& get();

    char32_t unicode(std::uint8_t code) const { return unicode_[code]; }
    // Every name of a large directory is converted character by character: one look-up each.
    std::optional<std::uint8_t> code(char32_t ch) const {
        if (ch >= codes_.size() || codes_[ch] == kNone) return std::nullopt;
        return static_cast<std::uint8_t>(codes_[ch]);
    }

private:
    Cp850Table();
    static constexpr std::uint16_t kNone = 0x100;
    std::array<char32_t, 256> unicode_{};
    std::vector<std::uint16_t> codes_;  // by character, up to the highest CP850 has; kNone: none
};

}  // namespace msdos
