/*
 * Ends the program with a one-line message about the configuration file, and supplies the
 * existence check and record-limit text from which callers build that message.
 */
#include "DULVO1/playersets/config_failure.h"

#include "DULVO1/playersets/player_sets.h"
#include "app.h"
#include "msdos/cp850.h"
#include "msdos/dos_view.h"
#include "msdos/process_end.h"

namespace qv {

// The message names the file as the user knows it on Linux, not by its DOS text.
void ConfigFailure(const std::string& verb, const std::string& reason) {
    const std::string opened = ConfigHostPath();
    // An open file gives its own host path; otherwise the DOS name is looked up, and converted as
    // plain text if that yields nothing.
    const std::string path =
        !opened.empty() ? opened
                        : app().dosView().toHost(State.ConfigFileName).value_or(msdos::cp850ToHostText(State.ConfigFileName));
    msdos::fatal("cannot " + verb + " " + path + ": " + reason);
}

bool ConfigFileExists() {
    const msdos::DosView& dos = app().dosView();
    const std::string full = dos.fullPath(State.ConfigFileName);
    const std::string dir = PathPart(full);
    const std::string name = msdos::upcase(full.substr(dir.size()));
    const auto entries = dos.list(dir);
    // A directory that cannot be listed counts as not holding the file.
    if (!entries) return false;
    for (const auto& entry : *entries) {
        if (!entry.isDirectory() && msdos::upcase(entry.name) == name) return true;
    }
    return false;
}

std::string TooManySets() { return "more than " + std::to_string(kMaxSets) + " Player Sets"; }

}  // namespace qv
