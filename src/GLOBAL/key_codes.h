#pragma once
// Key codes as a KeyPress handler sees them.

namespace qv {

constexpr int kKeyEnter = 13;

}  // namespace qv
