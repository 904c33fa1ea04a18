/*
 * Maps a control kind to the names the generator prints for it. The window headers take the class
 * and its include, and the description unit takes the enumerator, so both outputs draw on this one
 * table.
 */
#pragma once
// What the generated code names for each kind of control.
#include "toolkit/control.h"

namespace formgen {

struct KindInfo {
    const char* type;        // the control's class
    const char* header;      // the header declaring it
    const char* enumerator;  // its tk::Kind value
};

inline KindInfo kindInfo(tk::Kind k) {
    // There is no default case, so compilers that check switches over enums can point out a kind
    // added without one.
    switch (k) {
        case tk::Kind::Label: return {"tk::Label", "toolkit/label.h", "Label"};
        case tk::Kind::Frame: return {"tk::Frame", "toolkit/frame.h", "Frame"};
        case tk::Kind::CommandButton:
            return {"tk::CommandButton", "toolkit/command_button.h", "CommandButton"};
        case tk::Kind::TextBox: return {"tk::TextBox", "toolkit/text_box.h", "TextBox"};
        case tk::Kind::CheckBox: return {"tk::CheckBox", "toolkit/check_box.h", "CheckBox"};
        case tk::Kind::ComboBox: return {"tk::ComboBox", "toolkit/combo_box.h", "ComboBox"};
        case tk::Kind::ListBox: return {"tk::ListBox", "toolkit/list_box.h", "ListBox"};
        case tk::Kind::DriveList: return {"tk::DriveList", "toolkit/drive_list.h", "DriveList"};
        case tk::Kind::DirList: return {"tk::DirList", "toolkit/dir_list.h", "DirList"};
        case tk::Kind::FileList: return {"tk::FileList", "toolkit/file_list.h", "FileList"};
        case tk::Kind::PictureBox: return {"tk::PictureBox", "toolkit/picture_box.h", "PictureBox"};
    }
    // Reached by a value that no case matches; the window header then types the control as the
    // base class.
    return {"tk::Control", "toolkit/control.h", "Label"};
}

}  // namespace formgen
