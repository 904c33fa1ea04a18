#pragma once
// Where an open drop-down list stands: under its one-row control, or above it when the screen
// has no room below; at most eight rows.
#include "control.h"

namespace tk {

struct DropArea {
    int top, rows;
};

DropArea dropArea(const Control& c, int itemCount);

}  // namespace tk
