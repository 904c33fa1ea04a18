#pragma once
// Makes a control from its description: the right kind, with its designed properties.
#include <memory>

#include "toolkit/control.h"
#include "toolkit/form_description.h"

namespace tk {

std::unique_ptr<Control> makeControl(Window& window, const ControlDescription& d, int index);

}  // namespace tk
