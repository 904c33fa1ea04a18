#pragma once
// Which host program the first word of a player's program field runs.
#include <string>
#include <string_view>
#include <vector>

namespace msdos {

class DosView;

// What the first word of a player's program field (CP850, as the user typed it) names, found
// before anything runs, so that a player's own exit status is never taken for the shell's:
// - a host path (with "/") or a name the shell finds on PATH as typed: the word itself;
// - "~/" and a path (as the editor stores "~/bin/play": "~/BIN/PLAY"): the path under home (the
//   user's HOME), found as the next one is;
// - a host path written in another case ("/USR/BIN/XMP", as the editor stores it): found one
//   component at a time, each as written and else ignoring case; its path, quoted;
// - a DOS path ("C:\TOOLS\XMP"): its host path, quoted;
// - otherwise the first executable whose name matches ignoring case, also without a DOS
//   program extension (".EXE", ".COM", ".BAT"), on PATH and then in each of ownDirs in turn:
//   its path, quoted.
// Another "~" (another user's home, or "~/" without HOME) is the shell's to expand, and a
// reserved word or built-in of the shell that is no program ("exec", "{", "cd") the shell's
// own: both are given to it as typed. A word that names no executable names a program that
// cannot be run when it names a file all the same (one on PATH without its execute bit, a
// directory given by its path), else none.
// DOS paths and names are looked up in dos.
struct FoundProgram {
    enum class Kind { Runnable, NotFound, CannotRun };
    Kind kind = Kind::NotFound;
    std::string shellText;  // what the shell is given to run it; the word as typed when not runnable
};
FoundProgram findProgram(const DosView& dos, std::string_view word, std::string_view pathList,
                         const std::vector<std::string>& ownDirs, std::string_view home = {});

// A regular file with an execute bit.
bool isExecutableFile(const std::string& host);

// A text as one single-quoted shell word.
std::string shellQuote(std::string_view text);

}  // namespace msdos
