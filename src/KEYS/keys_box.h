#pragma once
// The Keys box: F1 in any window lists that window's keys (KEYS/keys_table.h).
#include <string>
#include <vector>

#include "KEYS/keys_table.h"

namespace qv {

// The rows of the box for a window's keys, none wider than `width`: each key in a column of its
// own, its description beside it and wrapped at spaces into the rows below; a key too long for
// its column has a row to itself.
std::vector<std::string> KeyRows(const WindowKeys& keys, int width);

// Shows the box for the window's keys, modally, until OK.
void ShowKeysOf(std::string_view window);

// The Keys box's handlers, and F1 in every window of the table.
void registerKeys();

}  // namespace qv
