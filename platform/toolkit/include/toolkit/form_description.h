#pragma once
// A window's description: the window and its controls as designed, ready to load. The program's
// own are built into it at build time (tools/formgen); form_reader/form_reader.h makes one from the
// TOML text they are written in.
#include <cstdint>
#include <string>
#include <vector>

#include "toolkit/control.h"

namespace tk {

struct ControlDescription {
    std::string name;
    int index = -1;
    Kind kind = Kind::Label;
    std::string container;
    int containerIndex = -1;
    int top = 0, left = 0, height = 1, width = 1;
    Fill fill;  // no shares: the control keeps its place from the top left of what holds it
    std::string caption;
    std::uint8_t back = 7, fore = 0;
    Align align = Align::Left;
    Border border = Border::None;
    bool autoSize = false, wordWrap = true;
    bool enabled = true, visible = true;
    int value = 0;
    int tabIndex = 0;
    bool tabStop = true;
    bool isDefault = false, isCancel = false;
    int maxLength = 0;
    std::string pattern = "*.*";
    bool showHidden = false, showSystem = false;
    std::string tag;

    bool operator==(const ControlDescription&) const = default;
};

struct FormDescription {
    std::string name;
    int top = 0, left = 0, height = 25, width = 80;
    // No shares: on a larger screen the window keeps its place in the 80 x 25 area at the
    // screen's centre.
    Fill fill;
    std::uint8_t back = 7, fore = 0;
    std::string tag;
    std::vector<ControlDescription> controls;  // in creation order (later ones draw on top)

    bool operator==(const FormDescription&) const = default;
};

}  // namespace tk
