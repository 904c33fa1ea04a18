#include "DULVO1/playersets/player_sets.h"

namespace qv {

// The text up to and including its last backslash; empty when it holds none.
std::string PathPart(const std::string& text) {
    const std::size_t last = text.rfind('\\');
    return last == std::string::npos ? std::string{} : text.substr(0, last + 1);
}

}  // namespace qv
