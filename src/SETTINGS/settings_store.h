#pragma once
// quorvane.ini beside the DULVO.CFG in use: read once at the start into State.Prefs, written by
// the Settings window. Every problem with it is one line that names the file, and none stops
// the program: it goes on with the defaults of what it could not read.
#include <string>
#include <vector>

#include "SETTINGS/settings.h"
#include "msdos/dos_view.h"

namespace qv {

inline constexpr const char* kSettingsFileName = "quorvane.ini";

// The file beside the DULVO.CFG this start uses (as --help names it); "" when DULVO.CFG can be
// kept nowhere.
std::string SettingsPathAtStart(const msdos::DosView& dos, const std::string& programPath);
// The file beside State.ConfigFileName, the DULVO.CFG the main window opened.
std::string SettingsPathInUse();

// Reads the file at a host path into State.Prefs: the defaults where it says nothing valid, all
// of them when there is no file or it is none (a directory, a binary or a huge file). The lines
// to tell the user, each naming the file.
std::vector<std::string> LoadSettings(const std::string& path);

// Writes the settings into the file as it is now, keeping every line they do not replace: ""
// when it is written, else why not, short enough for the error box (the file is left as it was).
std::string SaveSettings(const std::string& path, const Settings& values);

}  // namespace qv
