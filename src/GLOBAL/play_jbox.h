#pragma once
// The JukeBox's play loop.
#include <string>

namespace qv {

// Plays the saved queue with the program and switches, once or while Loop is checked, until a
// key is pressed between songs; then shows the main window again.
void PlayJBox(const std::string& program, const std::string& switches);

}  // namespace qv
