#pragma once
// A window's description: the window and its controls as designed, ready to load. The program's
// own are built into it at build time (tools/formgen); form_reader/form_reader.h makes one from the
// TOML text they are written in.
#include <cstdint>
#include <string>
#include <string_view>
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

// An enumerator as a description file names it and as C++ spells it, bound by its value.
template <typename E>
struct Named {
    E value;
    std::string_view file, cpp;
};

inline constexpr Named<Kind> kKindNames[] = {
    {Kind::Label, "label", "Label"},          {Kind::Frame, "frame", "Frame"},
    {Kind::CommandButton, "button", "CommandButton"}, {Kind::TextBox, "textbox", "TextBox"},
    {Kind::CheckBox, "checkbox", "CheckBox"}, {Kind::ComboBox, "combo", "ComboBox"},
    {Kind::ListBox, "listbox", "ListBox"},    {Kind::DriveList, "drive", "DriveList"},
    {Kind::DirList, "dir", "DirList"},        {Kind::FileList, "file", "FileList"},
    {Kind::PictureBox, "picture", "PictureBox"}};
inline constexpr Named<Align> kAlignNames[] = {
    {Align::Left, "left", "Left"}, {Align::Center, "center", "Center"}, {Align::Right, "right", "Right"}};
inline constexpr Named<Border> kBorderNames[] = {
    {Border::None, "none", "None"}, {Border::Single, "single", "Single"}, {Border::Double, "double", "Double"}};

template <typename E, std::size_t N>
constexpr const Named<E>& nameOf(const Named<E> (&names)[N], E value) {
    for (const Named<E>& n : names)
        if (n.value == value) return n;
    return names[0];
}

// Every property of a control's description but its name, once, in the order ControlDescription
// declares them: X(how it is read and written, field, key in a description file, lowest, highest).
// The description reader, formgen's writer and the test that holds the built descriptions to
// their files are made from it, so a property added here is read, written and compared alike.
// "attributes" is one key for two fields, showHidden and showSystem.
#define QV_CONTROL_PROPERTIES(X)                            \
    X(Number, index, "index", 0, 32767)                     \
    X(Kind, kind, "kind", 0, 0)                             \
    X(Text, container, "container", 0, 0)                   \
    X(Number, containerIndex, "container_index", 0, 32767) \
    X(Number, top, "top", -999, 999)                        \
    X(Number, left, "left", -999, 999)                      \
    X(Number, height, "height", 0, 999)                     \
    X(Number, width, "width", 0, 999)                       \
    X(Fill, fill, "fill", 0, 0)                             \
    X(Text, caption, "caption", 0, 0)                       \
    X(Colour, back, "back", 0, 0)                           \
    X(Colour, fore, "fore", 0, 0)                           \
    X(Align, align, "align", 0, 0)                          \
    X(Border, border, "border", 0, 0)                       \
    X(Flag, autoSize, "autosize", 0, 0)                     \
    X(Flag, wordWrap, "wordwrap", 0, 0)                     \
    X(Flag, enabled, "enabled", 0, 0)                       \
    X(Flag, visible, "visible", 0, 0)                       \
    X(Number, value, "value", -32768, 32767)                \
    X(Number, tabIndex, "tabindex", 0, 32767)               \
    X(Flag, tabStop, "tabstop", 0, 0)                       \
    X(Flag, isDefault, "default", 0, 0)                     \
    X(Flag, isCancel, "cancel", 0, 0)                       \
    X(Number, maxLength, "maxlength", 0, 32767)             \
    X(Text, pattern, "pattern", 0, 0)                       \
    X(Attributes, showHidden, "attributes", 0, 0)           \
    X(Text, tag, "tag", 0, 0)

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
