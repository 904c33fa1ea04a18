#pragma once
// quorvane.ini as text: `key = value` lines and `#` comments. Reading gives the settings and one
// line for each line of the file that is not understood; writing gives the file's own lines back
// with the settings' values, so that whatever this copy does not understand (a misspelt key, a
// value of a later version) stays in the file.
#include <string>
#include <string_view>
#include <vector>

#include "SETTINGS/settings.h"

namespace qv {

// The settings that are yes or no, by their keys in the file.
struct YesNoSetting {
    const char* key;
    bool Settings::*field;
};
inline constexpr YesNoSetting kYesNoSettings[] = {
    {"long-names", &Settings::longNames},
    {"natural-order", &Settings::naturalOrder},
    {"fill-terminal", &Settings::fillTerminal},
    {"keep-queue", &Settings::keepQueue},
};
inline constexpr const char* kHoldAfterPlayKey = "hold-after-play";
// The values of hold-after-play, in the order of HoldAfterPlay.
inline constexpr const char* kHoldAfterPlayValues[] = {"never", "failed", "always"};

// The most a settings file may hold: anything larger is not this program's.
inline constexpr std::size_t kMostSettingsBytes = 64 * 1024;

struct SettingsRead {
    Settings values;
    // Each "line N: ..." of a line not understood (the setting keeps its default), or of a key
    // given again (the last counts).
    std::vector<std::string> problems;
    // Why the text is not a settings file at all (a binary file); "" when it is one.
    std::string refusal;
};

SettingsRead ReadSettingsText(std::string_view text);

// The text to write: `text` (the file as it is now, "" for none) with each setting's last valid
// line given its value, the settings it does not set added at the end, and every other line as
// it was. Only for a text ReadSettingsText does not refuse.
std::string SettingsFileText(std::string_view text, const Settings& values);

}  // namespace qv
