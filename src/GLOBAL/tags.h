#pragma once
// The tags a dialog leaves for the code that showed it, and the main window's tag that asks the
// Move dialog to move a file rather than pick a directory. An empty tag says none of these.

namespace qv {

constexpr const char* kTagDone = "x";         // a file dialog did its work; Options1's create mode
constexpr const char* kTagSaveCurrent = "0";  // Options1: save into the current set
constexpr const char* kTagSaveNew = "1";      // Options1: save as a new set
constexpr const char* kTagMoveFile = "move";

}  // namespace qv
