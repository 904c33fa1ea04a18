#pragma once
#include "toolkit/application.h"

namespace qv {

// kJBoxHasEntries: the queue has entries (first entry selected, list, Loop and
// Play/Remove/Clearlst enabled); any other value (kJBoxEmpty): empty (Loop unchecked, all of them
// disabled).
constexpr int kJBoxHasEntries = 0;
constexpr int kJBoxEmpty = 1;
void SetJBoxState(int emptyFlag);

// The buttons of cmdJBox, by index.
enum JBoxButton { kPlay = 0, kRemove = 1, kClear = 2, kExit = 3 };

void registerJBox();

}  // namespace qv
