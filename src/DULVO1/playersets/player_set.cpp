/*
 * Reads and writes the fields of a set directly in its record bytes. The text accessors share one
 * reader and one writer, each given an offset and width, so no second copy of a value can go
 * stale. The default flag and the name comparison work on the raw bytes instead.
 */
#include <algorithm>
#include <cstring>

#include "DULVO1/playersets/number_text.h"
#include "DULVO1/playersets/player_sets.h"

namespace qv {

namespace {

struct Field {
    std::size_t offset, width;
};
// The fields must stay adjacent: 48 + 20 ends at 68, 68 + 40 at 108, where the two flag bytes
// begin.
constexpr Field kProgram{0, 20}, kSwitches{20, 15}, kFileMask{35, 13},
    kSetName{PlayerSet::kNameOffset, PlayerSet::kNameWidth}, kStartupDir{68, 40};
constexpr std::size_t kDefaultOffset = 108;

std::string readField(const PlayerSet& s, Field f) {
    return TrimRight({reinterpret_cast<const char*>(s.bytes.data() + f.offset), f.width});
}

void writeField(PlayerSet& s, Field f, const std::string& text) {
    // Longer text is cut silently: 25 bytes for a 20-byte field keep the first 20, leaving memset
    // nothing to pad.
    const std::size_t n = std::min(text.size(), f.width);
    std::memcpy(s.bytes.data() + f.offset, text.data(), n);
    std::memset(s.bytes.data() + f.offset + n, ' ', f.width - n);
}

}  // namespace

std::string PlayerSet::program() const { return readField(*this, kProgram); }
std::string PlayerSet::switches() const { return readField(*this, kSwitches); }
std::string PlayerSet::fileMask() const { return readField(*this, kFileMask); }
std::string PlayerSet::setName() const { return readField(*this, kSetName); }
std::string PlayerSet::startupDir() const { return readField(*this, kStartupDir); }

std::int16_t PlayerSet::isDefault() const {
    return static_cast<std::int16_t>(bytes[kDefaultOffset] | bytes[kDefaultOffset + 1] << 8);
}

void PlayerSet::setProgram(const std::string& t) { writeField(*this, kProgram, t); }
void PlayerSet::setSwitches(const std::string& t) { writeField(*this, kSwitches, t); }
void PlayerSet::setFileMask(const std::string& t) { writeField(*this, kFileMask, t); }
void PlayerSet::setSetName(const std::string& t) { writeField(*this, kSetName, t); }
void PlayerSet::setStartupDir(const std::string& t) { writeField(*this, kStartupDir, t); }

void PlayerSet::setIsDefault(std::int16_t v) {
    // Going through unsigned keeps the bit pattern of negatives: -1 is stored as FF FF and read
    // back as -1.
    const auto u = static_cast<std::uint16_t>(v);
    bytes[kDefaultOffset] = static_cast<std::uint8_t>(u & 0xFF);
    bytes[kDefaultOffset + 1] = static_cast<std::uint8_t>(u >> 8);
}

bool PlayerSet::nameBefore(const PlayerSet& other) const {
    return std::memcmp(bytes.data() + kNameOffset, other.bytes.data() + kNameOffset, kNameWidth) < 0;
}

}  // namespace qv
