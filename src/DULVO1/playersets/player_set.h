#pragma once
// A Player Set: one 110-byte record of DULVO.CFG.
#include <array>
#include <cstdint>
#include <string>

namespace qv {

// One record, byte for byte as stored (text fields CP850, space-padded, no terminator).
struct PlayerSet {
    static constexpr std::size_t kSize = 110;
    std::array<std::uint8_t, kSize> bytes{};
    std::uint64_t record = 0;  // the record of DULVO.CFG it came from (1-based), 0 = not yet written
    // Field access: texts lose their trailing spaces when read; written padded or cut.
    std::string program() const;     // offset 0, 20
    std::string switches() const;    // 20, 15
    std::string fileMask() const;    // 35, 13
    std::string setName() const;     // 48, 20
    std::string startupDir() const;  // 68, 40
    std::int16_t isDefault() const;  // 108, 2, little-endian
    void setProgram(const std::string& t);
    void setSwitches(const std::string& t);
    void setFileMask(const std::string& t);
    void setSetName(const std::string& t);
    void setStartupDir(const std::string& t);
    void setIsDefault(std::int16_t v);

    // The sort key: the whole 20-byte setName field with its padding, as unsigned codes.
    static constexpr std::size_t kNameOffset = 48, kNameWidth = 20;
    bool nameBefore(const PlayerSet& other) const;
};

}  // namespace qv
