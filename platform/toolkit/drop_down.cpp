#include "drop_down.h"

#include <algorithm>

namespace tk {

DropArea dropArea(const Control& c, int itemCount) {
    constexpr int kMaxRows = 8;
    int rows = std::clamp(itemCount, 1, kMaxRows);
    int below = c.screenRow() + 1;
    if (below + rows <= kRows) return {below, rows};
    return {std::max(0, c.screenRow() - rows), rows};
}

}  // namespace tk
