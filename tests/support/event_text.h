#pragma once
// Input events as short text for tests: "alt+down", "ctrl+#3", "'a'", "#130" (a CP850 code
// outside printable ASCII), "press 0 @4,9", "wheelup @2,2", "resize 25x80".
#include <string>

#include "display/input_event.h"

namespace qvtest {

std::string eventText(const tk::InputEvent& e);
std::string keyText(const tk::KeyEvent& k);

}  // namespace qvtest
