/*
 * Ties each control kind to the two strings that formgen's header() pastes into a window's
 * generated struct: a class name and an include path.
 */
#pragma once
// What the generated code names for each kind of control.
#include "toolkit/control.h"

namespace formgen {

struct KindInfo {
    const char* type;    // the control's class
    // Collected in a set by header(), so three labels still give one include line.
    const char* header;  // the header declaring it
};

// Both pointers refer to string literals, so they stay valid for the whole run.
inline KindInfo kindInfo(tk::Kind k) {
    switch (k) {
        case tk::Kind::Label: return {"tk::Label", "toolkit/label.h"};
        case tk::Kind::Frame: return {"tk::Frame", "toolkit/frame.h"};
        case tk::Kind::CommandButton:
            return {"tk::CommandButton", "toolkit/command_button.h"};
        case tk::Kind::TextBox: return {"tk::TextBox", "toolkit/text_box.h"};
        case tk::Kind::CheckBox: return {"tk::CheckBox", "toolkit/check_box.h"};
        case tk::Kind::ComboBox: return {"tk::ComboBox", "toolkit/combo_box.h"};
        case tk::Kind::ListBox: return {"tk::ListBox", "toolkit/list_box.h"};
        case tk::Kind::DriveList: return {"tk::DriveList", "toolkit/drive_list.h"};
        case tk::Kind::DirList: return {"tk::DirList", "toolkit/dir_list.h"};
        case tk::Kind::FileList: return {"tk::FileList", "toolkit/file_list.h"};
        case tk::Kind::PictureBox: return {"tk::PictureBox", "toolkit/picture_box.h"};
    }
    // Reached by a kind without a case above: its member is then typed tk::Control and formgen
    // reports no error.
    return {"tk::Control", "toolkit/control.h"};
}

}  // namespace formgen
