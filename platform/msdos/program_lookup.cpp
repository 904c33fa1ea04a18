#include "msdos/program_lookup.h"

#include <dirent.h>
#include <sys/stat.h>

#include <optional>
#include <vector>

#include "msdos/cp850.h"
#include "msdos/dos_path.h"
#include "msdos/dos_view.h"
#include "msdos/host_name.h"

namespace msdos {

// stat follows symbolic links, so a link to a program counts. Directories carry execute bits too,
// hence the test for a regular file; any one of the three execute bits is enough.
bool isExecutableFile(const std::string& host) {
    struct stat st {};
    return stat(host.c_str(), &st) == 0 && S_ISREG(st.st_mode) && (st.st_mode & 0111) != 0;
}

namespace {

using Kind = FoundProgram::Kind;

bool executable(const std::string& host) { return isExecutableFile(host); }

// A file that a search of PATH stops at, executable or not (as the shell's does).
bool regularFile(const std::string& host) {
    struct stat st {};
    return stat(host.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

// Anything at all: a path given in full names what is there, whatever it is.
bool anything(const std::string& host) {
    struct stat st {};
    return stat(host.c_str(), &st) == 0;
}

using FileTest = bool (*)(const std::string&);

// An empty entry means the current directory: "/bin::/usr/bin" gives "/bin", "." and "/usr/bin",
// and an empty list gives just ".".
std::vector<std::string> splitPath(std::string_view list) {
    std::vector<std::string> dirs;
    while (true) {
        std::size_t colon = list.find(':');
        std::string_view dir = list.substr(0, colon);
        dirs.emplace_back(dir.empty() ? "." : dir);
        if (colon == std::string_view::npos) return dirs;
        list.remove_prefix(colon + 1);
    }
}

bool isDosPath(std::string_view word) {
    char drive = pathDrive(word);
    return (drive >= 'A' && drive <= 'Z') || word.find('\\') != std::string_view::npos;
}

// The names a word may stand for: itself, and without a DOS program extension.
std::vector<std::string> candidates(std::string_view word) {
    std::vector<std::string> names{std::string(word)};
    // The length test keeps a bare ".EXE" from becoming an empty name; "PLAY.EXE" gives "PLAY.EXE"
    // and "PLAY".
    if (word.size() > 4)
        for (const char* ext : {".EXE", ".COM", ".BAT"})
            if (equalIgnoringCase(word.substr(word.size() - 4), ext)) names.emplace_back(word.substr(0, word.size() - 4));
    return names;
}

std::optional<std::string> findIgnoringCase(const std::string& dir, const std::vector<std::string>& names,
                                            FileTest fits) {
    DIR* d = opendir(dir.c_str());
    if (!d) return std::nullopt;
    std::optional<std::string> found;
    while (dirent* e = readdir(d)) {
        std::string dosName = dosNameOf(e->d_name);
        for (const auto& name : names)
            if (equalIgnoringCase(dosName, name) && fits(hostJoin(dir, e->d_name))) found = hostJoin(dir, e->d_name);
        if (found) break;
    }
    closedir(d);
    return found;
}

// A host path written in any case (CP850), found one component at a time as a DOS path is: as
// written when that entry is there, else the one whose DOS name matches it ignoring case. A
// relative one is found from `path`.
std::optional<std::string> findHostPath(const DosView& dos, std::string_view written, std::string path = ".") {
    if (written.front() == '/') path = "/";
    while (!written.empty()) {
        std::size_t slash = written.find('/');
        std::string_view part = written.substr(0, slash);
        written.remove_prefix(slash == std::string_view::npos ? written.size() : slash + 1);
        if (part.empty() || part == ".") continue;
        if (part == "..") {
            path = hostJoin(path, "..");
            continue;
        }
        auto e = dos.findIn(path, part);
        if (!e) return std::nullopt;
        path = hostJoin(path, e->hostName);
    }
    return path;
}

}  // namespace

// Within single quotes only the quote itself is special, so each one closes the string, adds an
// escaped quote and reopens it: it's becomes 'it'\''s'.
std::string shellQuote(std::string_view text) {
    std::string out = "'";
    for (char c : text) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
}

namespace {

FoundProgram runnable(std::string shellText) { return {Kind::Runnable, std::move(shellText)}; }

// A word with a "/" is a host path; in another case, one found one component at a time.
FoundProgram findByHostPath(const DosView& dos, std::string_view word, const std::string& typed) {
    if (executable(typed)) return runnable(typed);
    auto found = findHostPath(dos, word);
    if (found && executable(*found)) return runnable(shellQuote(*found));
    return {anything(typed) || found ? Kind::CannotRun : Kind::NotFound, typed};
}

// "~/" is the home directory, as the shell reads it; the rest is found as a path is.
FoundProgram findUnderHome(const DosView& dos, std::string_view word, const std::string& typed,
                           std::string_view home) {
    auto found = findHostPath(dos, word.substr(2), std::string(home));
    if (found && executable(*found)) return runnable(shellQuote(*found));
    return {found ? Kind::CannotRun : Kind::NotFound, typed};
}

FoundProgram findByDosPath(const DosView& dos, std::string_view word, const std::string& typed) {
    auto host = dos.toHost(word);
    if (host && executable(*host)) return runnable(shellQuote(*host));
    return {host && anything(*host) ? Kind::CannotRun : Kind::NotFound, typed};
}

// The first file of that name, as typed or else ignoring case, that passes the test: in each
// directory of PATH as typed first, then ignoring case; then in each own directory, both ways.
std::optional<std::string> findByName(std::string_view word, const std::string& typed,
                                      const std::vector<std::string>& dirs,
                                      const std::vector<std::string>& ownDirs, FileTest fits) {
    const auto names = candidates(word);
    for (const auto& dir : dirs)
        if (fits(hostJoin(dir, typed))) return typed;
    for (const auto& dir : dirs)
        if (auto found = findIgnoringCase(dir, names, fits)) return shellQuote(*found);
    for (const auto& dir : ownDirs) {
        if (dir.empty()) continue;
        if (fits(hostJoin(dir, typed))) return shellQuote(hostJoin(dir, typed));
        if (auto own = findIgnoringCase(dir, names, fits)) return shellQuote(*own);
    }
    return std::nullopt;
}

// What the shell runs itself: its reserved words and the built-ins that are no programs on
// PATH ("exec rec" runs rec in the shell's place). These are the shell's to judge.
bool shellsOwn(std::string_view typed) {
    static constexpr std::string_view kWords[] = {
        "!", "{", "case", "for", "if", "until", "while", ".", ":", "alias", "break", "cd", "command",
        "continue", "eval", "exec", "exit", "export", "getopts", "hash", "local", "read", "readonly",
        "return", "set", "shift", "times", "trap", "type", "ulimit", "umask", "unalias", "unset", "wait"};
    for (std::string_view w : kWords)
        if (typed == w) return true;
    return false;
}

}  // namespace

FoundProgram findProgram(const DosView& dos, std::string_view word, std::string_view pathList,
                         const std::vector<std::string>& ownDirs, std::string_view home) {
    std::string typed = cp850ToHostText(word);
    if (word.starts_with("~/") && home.starts_with("/")) return findUnderHome(dos, word, typed, home);
    if (word.starts_with("~")) return runnable(typed);  // another user's home, or none known: the shell's
    if (typed.find('/') != std::string::npos) return findByHostPath(dos, word, typed);
    if (isDosPath(word)) return findByDosPath(dos, word, typed);
    if (shellsOwn(typed)) return runnable(typed);
    const std::vector<std::string> dirs = splitPath(pathList);
    if (auto found = findByName(word, typed, dirs, ownDirs, executable)) return runnable(*found);
    const bool there = findByName(word, typed, dirs, ownDirs, regularFile).has_value();
    return {there ? Kind::CannotRun : Kind::NotFound, typed};
}

}  // namespace msdos
