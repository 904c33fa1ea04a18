#pragma once
// The Settings window: F2 in the main window.
namespace qv {

void registerSettings();

}  // namespace qv
