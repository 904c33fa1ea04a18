#pragma once
// Where DULVO.CFG is kept. Beside the program whenever that works, as a portable install (a
// build tree, ~/.local/bin, a USB stick) and every existing DULVO.CFG have it; otherwise in the
// user's configuration directory, as a program installed for the whole system needs. The choice
// is made from facts gathered beforehand, so that every combination of them can be tried.
#include <string>

#include "msdos/dir_facts.h"
#include "msdos/dos_view.h"

namespace qv {

struct ConfigPlaceFacts {
    std::string programDir;        // host directory that holds the program; "" when not known
    msdos::DirFacts programDirFacts;
    bool besideFile = false;       // DULVO.CFG is there
    std::string xdgConfigHome;     // the environment as it is, "" when unset
    std::string home;
    msdos::DirFacts userDirFacts;  // of UserConfigDir(xdgConfigHome, home)
    bool userFile = false;         // DULVO.CFG is there
};

enum class ConfigWhere { Beside, PerUser, Neither };

struct ConfigPlace {
    ConfigWhere where = ConfigWhere::Neither;
    std::string file;      // host path of the file used; "" for Neither
    bool makeDir = false;  // PerUser: its directory is to be made first, private to the user
    std::string why;       // why this file, as --help tells it
    std::string failure;   // Neither: the one line naming both places and their reasons
    std::string dosFile;   // the DOS name the program opens it by (set by FindConfigPlace)
};

// $XDG_CONFIG_HOME/quorvane, or $HOME/.config/quorvane when XDG_CONFIG_HOME is unset or not an
// absolute path; "" when HOME is not absolute either.
std::string UserConfigDir(const std::string& xdgConfigHome, const std::string& home);

ConfigPlace ChooseConfigPlace(const ConfigPlaceFacts& facts);

// The facts of this host and user for DULVO.CFG beside the program at besideDos (a DOS path of
// view).
ConfigPlaceFacts GatherConfigPlaceFacts(const msdos::DosView& view, const std::string& besideDos);

// The place for the program at programPath (a DOS path of dos), beside it as GetProgramPath
// gives it or per user; nothing is made. For Neither, dosFile is the name beside the program.
ConfigPlace FindConfigPlace(const msdos::DosView& dos, const std::string& programPath);
// LocateConfigFile (player_sets.h) sets ConfigFileName from it, makes a missing per-user
// directory, and ends the program when neither place can be used.

}  // namespace qv
