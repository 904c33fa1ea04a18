#pragma once
// The main window: start-up, browsing and the dispatch of its ten buttons.
#include <string>

#include "toolkit/application.h"

namespace qv {

extern std::string LastDir;   // the directory list's path when the file list was last updated
extern int RestoreFileIdx;    // file position + 1 to select again after a run; 0 = none

void UpdateFileList();
void ReselectAfterRemoval();
void DoCommand(int index);

void registerDulvo1();

}  // namespace qv
