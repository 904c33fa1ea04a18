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
};

}  // namespace tk
