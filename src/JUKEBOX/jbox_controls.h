#pragma once
// The JukeBox window's controls, reached by name: the main window and the play loop use them
// too, and reaching one loads the window (hidden) when it is not loaded.
#include "program.h"
#include "toolkit/check_box.h"
#include "toolkit/list_box.h"

namespace qv {

// 0: the file names (shown); 1: the directories they were queued from (never shown).
inline tk::ListBox& JBoxList(int index) {
    return app().form("JBox").get<tk::ListBox>("LSTJBOX", index);
}

inline tk::CheckBox& JBoxLoopBox() { return app().form("JBox").get<tk::CheckBox>("CHKJBOX"); }

}  // namespace qv
