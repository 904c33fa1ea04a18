#pragma once
// The Unicode character of every CP850 code, as glibc's iconv defines them (codes 0-31 and 127
// are the control characters there), and the way back. Built once.
#include <array>
#include <cstdint>
#include <optional>
#include <unordered_map>

namespace msdos {

class Cp850Table {
public:
    static const Cp850Table& get();

    char32_t unicode(std::uint8_t code) const { return unicode_[code]; }
    std::optional<std::uint8_t> code(char32_t ch) const;

private:
    Cp850Table();
    std::array<char32_t, 256> unicode_{};
    std::unordered_map<char32_t, std::uint8_t> codes_;
};

}  // namespace msdos
