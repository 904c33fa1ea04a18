#pragma once
#include <cstdint>

#include "msdos/dos_view.h"

namespace tk {

// Screen-wide settings that hold for every window.
struct Settings {
    std::uint8_t accessKeyColour = 15;   // the "&" letter of captions
    int buttonTextColour = -1;           // command buttons' caption colour; -1: the button's own
    std::uint8_t desktopFill = 176;      // 0: the terminal's own background shows through
    // The order of the file and directory lists: runs of digits by value when Natural.
    msdos::NameOrder nameOrder = msdos::NameOrder::Plain;
    // The screen is the backend's whole terminal where that is larger than 80 x 25, and windows
    // with fill shares grow with it (the others stand centred); else the screen is 80 x 25.
    bool fillScreen = false;
};

}  // namespace tk
