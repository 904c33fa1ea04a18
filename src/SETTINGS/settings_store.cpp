/*
 * Finds the settings file, loads it into State.Prefs and saves it. Loading and saving both go
 * through currentText, which reads the file whole and sorts the outcome into text, no file, or a
 * reason to refuse. Loading turns a refusal into defaults and a line for the user; saving turns it
 * into an error text and writes nothing. Saving leaves State.Prefs to its caller.
 */
#include "SETTINGS/settings_store.h"

#include <cerrno>

#include "DULVO1/playersets/config_place.h"
#include "GLOBAL/state.h"
#include "SETTINGS/settings_file.h"
#include "app.h"
#include "msdos/whole_file.h"

namespace qv {

namespace {

// Past so many lines the user learns how many more there are, not each one.
constexpr std::size_t kMostProblemLines = 10;

// The cut falls after the last slash: "/a/DULVO.CFG" becomes "/a/" plus the settings file's name.
// Without a slash, npos + 1 wraps to 0 and the bare name is left.
std::string besideFile(const std::string& hostFile) {
    return hostFile.substr(0, hostFile.rfind('/') + 1) + kSettingsFileName;
}

// Why a file that could not be read whole is not a settings file, in the user's words.
std::string unreadable(const msdos::HostError& e) {
    if (e.err == EISDIR) return "is a directory, not a file";
    if (e.err == EINVAL) return "is not a regular file";
    if (e.err == EFBIG) return "holds more than the " + std::to_string(kMostSettingsBytes / 1024) +
                               " KB a settings file may have";
    return "cannot be read: " + e.reason;
}

// The file's text, "" when there is none; nullopt and why when it is not a settings file.
std::optional<std::string> currentText(const std::string& path, std::string& why) {
    auto text = msdos::readWholeFile(path, kMostSettingsBytes);
    if (!text) {
        // No file counts as an empty text, so the first save can create one.
        if (text.error().err == ENOENT) return std::string();
        why = unreadable(text.error());
        return std::nullopt;
    }
    const std::string refusal = ReadSettingsText(*text).refusal;
    if (refusal.empty()) return std::move(*text);
    why = "is " + refusal;
    return std::nullopt;
}

}  // namespace

std::string SettingsPathAtStart(const msdos::DosView& dos, const std::string& programPath) {
    const ConfigPlace place = FindConfigPlace(dos, programPath);
    return place.where == ConfigWhere::Neither ? std::string() : besideFile(place.file);
}

std::string SettingsPathInUse() {
    const auto config = app().dosView().resolve(State.ConfigFileName);
    return config ? besideFile(config->host()) : std::string();
}

std::vector<std::string> LoadSettings(const std::string& path) {
    State.Prefs = Settings{};
    std::string why;
    const std::optional<std::string> text = currentText(path, why);
    if (!text) return {"quorvane: " + path + " " + why + "; the settings are the defaults, and it is not written over"};
    const SettingsRead read = ReadSettingsText(*text);
    State.Prefs = read.values;
    std::vector<std::string> lines;
    for (const std::string& problem : read.problems) {
        // The tenth line is kept for the count when there are more than ten problems: of 12, nine
        // are listed and the last line says 3 more, while exactly ten are all listed.
        if (lines.size() + 1 == kMostProblemLines && read.problems.size() > kMostProblemLines) {
            lines.push_back("quorvane: " + path + ": " + std::to_string(read.problems.size() - lines.size()) +
                            " more lines not understood or set again");
            break;
        }
        lines.push_back("quorvane: " + path + " " + problem);
    }
    return lines;
}

std::string SaveSettings(const std::string& path, const Settings& values) {
    const std::string name = kSettingsFileName;
    if (path.empty()) return "There is no place for " + name + ": DULVO.CFG is not known.";
    std::string why;
    // The file is read again at each save, so lines edited since the start are kept.
    const std::optional<std::string> text = currentText(path, why);
    if (!text) return name + " " + why + ".";
    if (const msdos::HostError failed = msdos::writeFileAtomically(path, SettingsFileText(*text, values)))
        return name + " cannot be written: " + failed.reason + ".";
    return "";
}

}  // namespace qv
