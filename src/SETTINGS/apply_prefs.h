#pragma once
// What the listener's settings (State.Prefs) change in the toolkit: the order of the file and
// directory lists, and whether the main and JukeBox windows fill a larger terminal.
namespace qv {

// Hands State.Prefs to the toolkit; windows already shown follow at once. Called as the program
// is installed, and again whenever the settings change (read from quorvane.ini, or saved by the
// Settings window).
void ApplyPrefs();

}  // namespace qv
