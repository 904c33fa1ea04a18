#pragma once
// What a save may do to DULVO.CFG, as a check that names the first byte range it finds changed
// without leave. Shared by the random-input test and the libFuzzer target; no test framework.
#include <cstdint>
#include <string>

#include "DULVO1/playersets/player_sets.h"

namespace qvtest {

// Every byte of before outside record `saved` is still in after, except that one other record
// may have lost its default flag (01 00 -> 00 00). Returns "" or what went wrong.
inline std::string unsavedRecordsChanged(const std::string& before, const std::string& after,
                                         std::uint64_t saved) {
    constexpr std::size_t kRecord = qv::PlayerSet::kSize, kFlag = 108;
    if (after.size() < before.size()) return "the file was shortened";
    int cleared = 0;
    for (std::size_t k = 1; (k - 1) * kRecord < before.size(); ++k) {
        if (k == saved) continue;
        const std::string was = before.substr((k - 1) * kRecord, kRecord);
        const std::string now = after.substr((k - 1) * kRecord, was.size());
        if (was == now) continue;
        const bool flagCleared = was.size() == kRecord && was.compare(0, kFlag, now, 0, kFlag) == 0 &&
                                 was.substr(kFlag) == std::string("\x01\x00", 2) &&
                                 now.substr(kFlag) == std::string(2, '\0');
        if (!flagCleared) return "record " + std::to_string(k) + " changed";
        if (++cleared > 1) return "a second flag was cleared in record " + std::to_string(k);
    }
    return "";
}

}  // namespace qvtest
