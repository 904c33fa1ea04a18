#include "DULVO1/playersets/config_place.h"

#include <algorithm>

#include "DULVO1/playersets/player_sets.h"
#include "app.h"
#include "dos/dos_services.h"
#include "msdos/dos_path.h"
#include "msdos/dos_view.h"
#include "msdos/process_end.h"

namespace qv {

namespace {

constexpr const char* kFileName = "DULVO.CFG";

bool absolute(const std::string& path) { return !path.empty() && path.front() == '/'; }

// Where the system's package manager puts programs. Root owns these and can write them, yet a
// file of one user's settings has no place there.
bool systemDir(const std::string& dir) {
    for (const std::string top : {"/usr", "/bin", "/sbin"})
        if (dir == top || dir.starts_with(top + "/")) return true;
    return false;
}

// Why the program's directory is not the user's to keep DULVO.CFG in; "" when it is.
std::string programDirRefusal(const ConfigPlaceFacts& f) {
    const msdos::DirFacts& d = f.programDirFacts;
    if (f.programDir.empty()) return "the program's directory cannot be found";
    if (!d.exists) return "the directory cannot be read: " + d.reason;
    if (systemDir(f.programDir)) return "a system directory";
    if (!d.ownedByUser) return "the directory is owned by " + d.owner + ", not by you";
    if (!d.writable) return "the directory is not writable: " + d.reason;
    return "";
}

// Why the per-user file cannot be used; "" when it can.
std::string userDirRefusal(const ConfigPlaceFacts& f, const std::string& dir) {
    if (dir.empty()) return "neither XDG_CONFIG_HOME nor HOME is an absolute path";
    if (f.userFile || f.userDirFacts.writable) return "";
    return (f.userDirFacts.exists ? "the directory is not writable: " : "the directory cannot be made: ") +
           f.userDirFacts.reason;
}

ConfigPlace chosen(ConfigWhere where, const std::string& file, const std::string& why) {
    ConfigPlace place;
    place.where = where;
    place.file = file;
    place.why = why;
    return place;
}

// A per-user directory holds one user's settings, so it is made private to them, as the XDG
// base directories are.
void MakeConfigDir(const std::string& dir) {
    if (const msdos::HostError failed = msdos::makeDirectories(dir, 0700))
        msdos::fatal("cannot make " + dir + ": " + failed.reason);
}

}  // namespace

std::string UserConfigDir(const std::string& xdgConfigHome, const std::string& home) {
    if (absolute(xdgConfigHome)) return msdos::hostJoin(xdgConfigHome, "quorvane");
    if (absolute(home)) return msdos::hostJoin(msdos::hostJoin(home, ".config"), "quorvane");
    return "";
}

ConfigPlace ChooseConfigPlace(const ConfigPlaceFacts& f) {
    const std::string beside = msdos::hostJoin(f.programDir, kFileName);
    const std::string userDir = UserConfigDir(f.xdgConfigHome, f.home);
    const std::string user = userDir.empty() ? std::string{} : msdos::hostJoin(userDir, kFileName);
    if (f.besideFile) return chosen(ConfigWhere::Beside, beside, "it is there, beside the program");
    if (!userDir.empty() && f.userFile)
        return chosen(ConfigWhere::PerUser, user, "it is there, and there is none beside the program");
    const std::string besideNo = programDirRefusal(f);
    if (besideNo.empty())
        return chosen(ConfigWhere::Beside, beside,
                      "the program's directory is yours and writable, so it is made there on the first run");
    const std::string userNo = userDirRefusal(f, userDir);
    if (userNo.empty()) {
        ConfigPlace place = chosen(ConfigWhere::PerUser, user,
                                   "none beside the program, where it cannot be made (" +
                                       (f.programDir.empty() ? "" : f.programDir + ": ") + besideNo +
                                       "), so it is made here on the first run");
        place.makeDir = !f.userDirFacts.exists;
        return place;
    }
    ConfigPlace none;
    none.failure = "DULVO.CFG can be kept neither beside the program (" + beside + ": " + besideNo +
                   ") nor per user (" + (user.empty() ? "no directory" : user) + ": " + userNo + ")";
    return none;
}

ConfigPlaceFacts GatherConfigPlaceFacts(const msdos::DosView& view, const std::string& besideDos) {
    ConfigPlaceFacts f;
    if (auto found = view.resolve(besideDos)) {
        f.programDir = found->dir;
        f.programDirFacts = msdos::dirFacts(found->dir);
        f.besideFile = found->exists;
    }
    // The file beside the program is the one used whatever the user's directory holds, so that
    // directory is not looked at.
    if (f.besideFile) return f;
    f.xdgConfigHome = msdos::environmentValue("XDG_CONFIG_HOME");
    f.home = msdos::environmentValue("HOME");
    const std::string userDir = UserConfigDir(f.xdgConfigHome, f.home);
    if (userDir.empty()) return f;
    // A directory that no drive shows cannot hold the file the program opens by its DOS name.
    const auto userDos = view.toDos(msdos::hostJoin(userDir, kFileName));
    if (!userDos) {
        f.userDirFacts.reason = "no drive shows it";
        return f;
    }
    f.userDirFacts = msdos::dirFacts(userDir);
    const auto found = view.resolve(*userDos);
    f.userFile = found && found->exists;
    return f;
}

// The text up to and including its last backslash; empty when it holds none.
std::string PathPart(const std::string& text) {
    const std::size_t last = text.rfind('\\');
    return last == std::string::npos ? std::string{} : text.substr(0, last + 1);
}

// The program's path comes into a text of 80 blanks, as under DOS. A longer path is refused
// rather than cut, so a longer text is offered until it fits.
ConfigPlace FindConfigPlace(const msdos::DosView& dos, const std::string& programPath) {
    constexpr std::size_t kMostRoom = std::size_t{1} << 16;
    std::string path;
    int length = 0;
    for (std::size_t room = 80; length == 0 && room <= kMostRoom; room *= 2) {
        path.assign(room, ' ');
        GetProgramPath(programPath, path, length);
    }
    const std::string besideDos = PathPart(path.substr(0, static_cast<std::size_t>(std::max(length, 0)))) + kFileName;
    ConfigPlace place = ChooseConfigPlace(GatherConfigPlaceFacts(dos, besideDos));
    place.dosFile = besideDos;
    if (place.where == ConfigWhere::PerUser) place.dosFile = dos.toDos(place.file).value_or(besideDos);
    return place;
}

// The place is chosen at the first load of a start and kept for the rest of it, as --help
// reports it: the main window loads again after every player run and opens the same DULVO.CFG.
// A per-user directory removed meanwhile is made again.
void LocateConfigFile() {
    if (!State.ConfigFileName.empty()) {
        if (!State.ConfigUserDir.empty()) MakeConfigDir(State.ConfigUserDir);
        return;
    }
    const ConfigPlace place = FindConfigPlace(app().dosView(), services().programPath);
    State.ConfigFileName = place.dosFile;
    if (place.where == ConfigWhere::Neither) msdos::fatal(place.failure);
    if (place.where == ConfigWhere::PerUser) State.ConfigUserDir = place.file.substr(0, place.file.rfind('/'));
    if (place.makeDir) MakeConfigDir(State.ConfigUserDir);
}

}  // namespace qv
