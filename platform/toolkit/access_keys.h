#pragma once
// Access keys, the letter after "&" in a caption: a button's clicks it, a check box's focuses
// and toggles it, a label's (or a frame's) focuses the next control in tab order that can take
// the focus.
#include "toolkit/control.h"
#include "toolkit/window.h"

namespace tk {

class Application;

// Acts on the first control of the window whose access key is letter and that can act. True
// when one did.
bool fireAccessKey(Application& app, Window& w, std::uint8_t letter);

}  // namespace tk
