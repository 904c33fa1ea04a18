#pragma once
#include "toolkit/application.h"

namespace qv {

// 0: the queue has entries (first entry selected, list, Loop and Play/Remove/Clearlst enabled);
// any other value: empty (Loop unchecked, all of them disabled).
void SetJBoxState(int emptyFlag);

void registerJBox();

}  // namespace qv
