#pragma once
// A window's description: the window and its controls as designed. Parsed from TOML text:
//
//   [form]
//   name = "Main"  top = 0  left = 0  height = 25  width = 80  back = 2  fore = 0  tag = ""
//
//   [[control]]
//   name = "Frame1"        kind = "frame"        # label frame button textbox checkbox combo
//   index = 0              # optional: an element of the control array "Frame1"
//   container = "Frame2"   container_index = 0  # optional: the frame it sits in
//   top = 3  left = 0  height = 22  width = 80
//   caption = ""  back = 15  fore = 0
//   align = "left"         # left center right            (labels)
//   border = "none"        # none single double           (labels, text boxes, pictures)
//   autosize = false  wordwrap = true
//   enabled = true  visible = true  value = 0
//   tabindex = 1  tabstop = true  default = false  cancel = false  tag = ""
//   maxlength = 0          # text boxes: the most characters typing may give it (0: any)
//   pattern = "*.*"        # file lists
//   attributes = ["normal", "archive", "readonly"]   # file lists: which files are listed
//                          # (also "hidden", "system")
//
// Kinds: label, frame, button, textbox, checkbox, combo, listbox, drive, dir, file, picture.
// Unknown keys, kinds, bad types, duplicate names and missing containers are errors.
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "toolkit/control.h"

namespace tk {

struct DescriptionError : std::runtime_error {
    DescriptionError(const std::string& source, const std::string& problem)
        : std::runtime_error(source + ": " + problem), source(source), problem(problem) {}
    std::string source, problem;
};

struct ControlDescription {
    std::string name;
    int index = -1;
    Kind kind = Kind::Label;
    std::string container;
    int containerIndex = -1;
    int top = 0, left = 0, height = 1, width = 1;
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
};

struct FormDescription {
    std::string name;
    int top = 0, left = 0, height = 25, width = 80;
    std::uint8_t back = 7, fore = 0;
    std::string tag;
    std::vector<ControlDescription> controls;  // in creation order (later ones draw on top)
};

// Throws DescriptionError naming the source and the problem.
FormDescription parseDescription(std::string_view toml, std::string_view sourceName);

}  // namespace tk
