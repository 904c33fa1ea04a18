#pragma once
// Reads a window's description from the TOML text it is written in:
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
#include <stdexcept>
#include <string>
#include <string_view>

#include "toolkit/form_description.h"

namespace tk {

struct DescriptionError : std::runtime_error {
    DescriptionError(const std::string& source, const std::string& problem)
        : std::runtime_error(source + ": " + problem), source(source), problem(problem) {}
    std::string source, problem;
};

// Throws DescriptionError naming the source and the problem.
FormDescription parseDescription(std::string_view toml, std::string_view sourceName);

}  // namespace tk
