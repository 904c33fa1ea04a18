#pragma once
// Which control takes the focus: the tab stops in tab-index order that are visible and enabled,
// inside visible and enabled frames.
#include "toolkit/control.h"
#include "toolkit/window.h"

namespace tk {

bool takesTabFocus(const Control& c);
Control* firstFocusable(const Window& w);
// The next (forward) or previous control after from that takes the focus, wrapping around;
// from itself only when nothing else does. With from == nullptr: the first or the last.
Control* nextFocusable(const Window& w, const Control* from, bool forward);

}  // namespace tk
