/*
 * Finds out whether a host directory exists, whose it is and whether it can be written to, and
 * makes missing directories. For one that does not exist, writable tells whether it could be made,
 * judged at its nearest existing ancestor. Where the answer is no, reason holds the system's error
 * text.
 */
#include "msdos/dir_facts.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace msdos {

namespace {

std::string ownerName(uid_t uid) {
    if (const passwd* pw = getpwuid(uid)) return pw->pw_name;
    return std::to_string(uid);
}

// Works on the text alone: "/a/b" gives "/a", "/a" gives "/" and "a" gives ".". Both "/" and "."
// give themselves, so callers that climb must stop there.
std::string parentOf(const std::string& dir) {
    const std::size_t slash = dir.find_last_of('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : dir.substr(0, slash);
}

// Whether a directory could be made at dir: walk up to the nearest part that exists.
void judgeMissing(const std::string& dir, DirFacts& facts) {
    std::string up = parentOf(dir);
    struct stat st {};
    while (stat(up.c_str(), &st) != 0) {
        // Only a missing part sends the walk further up; any other error, such as a directory that
        // may not be searched, is the answer.
        if (errno != ENOENT || up == "/" || up == ".") {
            facts.reason = std::strerror(errno);
            return;
        }
        up = parentOf(up);
    }
    if (!S_ISDIR(st.st_mode)) {
        facts.reason = std::strerror(ENOTDIR);
    } else if (access(up.c_str(), W_OK | X_OK) != 0) {
        facts.reason = std::strerror(errno);
    } else {
        facts.writable = true;
    }
}

}  // namespace

DirFacts dirFacts(const std::string& hostDir) {
    DirFacts facts;
    struct stat st {};
    if (stat(hostDir.c_str(), &st) != 0) {
        if (errno == ENOENT) judgeMissing(hostDir, facts);
        else facts.reason = std::strerror(errno);
        return facts;
    }
    if (!S_ISDIR(st.st_mode)) {
        facts.reason = std::strerror(ENOTDIR);
        return facts;
    }
    facts.exists = true;
    facts.ownedByUser = st.st_uid == geteuid();
    // Only another user's directory is named by its owner; looking a name up reads the system's
    // user database, a cost every start would pay for nothing.
    if (!facts.ownedByUser) facts.owner = ownerName(st.st_uid);
    // Making an entry in a directory takes search permission as well as write permission.
    facts.writable = access(hostDir.c_str(), W_OK | X_OK) == 0;
    if (!facts.writable) facts.reason = std::strerror(errno);
    return facts;
}

HostError makeDirectories(const std::string& hostDir, unsigned mode) {
    struct stat st {};
    if (stat(hostDir.c_str(), &st) == 0) return hostError(S_ISDIR(st.st_mode) ? 0 : ENOTDIR);
    const std::string parent = parentOf(hostDir);
    // At "/" or "." the parent is the path itself, and without this test the recursion would not
    // end.
    if (parent != hostDir) {
        if (HostError failed = makeDirectories(parent, mode)) return failed;
    }
    // EEXIST is no failure, since another process may have made the directory after the stat
    // above.
    if (mkdir(hostDir.c_str(), static_cast<mode_t>(mode)) != 0 && errno != EEXIST) return hostError(errno);
    return HostError{};
}

std::string environmentValue(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

}  // namespace msdos
