#pragma once
// The main window: start-up, browsing and the dispatch of its ten buttons.
#include "GLOBAL/state.h"

namespace qv {

void UpdateFileList();
void ReselectAfterRemoval();
void DoCommand(int index);

void registerDulvo1();

}  // namespace qv
