#include "dir_lookup.h"

#include <dirent.h>
#include <fcntl.h>

#include <cerrno>
#include <climits>

#include "case_twins.h"
#include "msdos/cp850.h"
#include "msdos/dos_path.h"
#include "msdos/host_name.h"
#include "msdos/host_ops.h"
#include "msdos/unique_fd.h"

namespace msdos {

namespace {

// A listing this small is gone through faster than the host looks one name up by its path.
constexpr std::size_t kSmallListing = 256;

HostEntry owned(const HostListing::Entry& e) { return {std::string(e.hostName), std::string(e.dosName), e.type}; }

// The entry a DOS name stands for in a listing, by the order of preference (the host name as
// typed only when `typedMayBeThere`).
std::optional<HostEntry> pick(const HostListing& entries, std::string_view literal, std::string_view dosName,
                              bool typedMayBeThere) {
    std::optional<HostEntry> byDosName, caseless;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const HostListing::Entry e = entries[i];
        if (typedMayBeThere && e.hostName == literal) return owned(e);
        if (!byDosName && e.dosName == dosName) byDosName = owned(e);
        if (!caseless && equalIgnoringCase(e.dosName, dosName)) caseless = owned(e);
    }
    return byDosName ? byDosName : caseless;
}

// An lstat of a name that the host must refuse for its length gives an error that no listing
// shows; any other name it finds or does not, as the listing says, once the directory can be
// searched.
bool lengthAllowed(const std::string& hostDir, const std::string& literal) {
    return literal.size() <= NAME_MAX && hostDir.size() + 1 + literal.size() < PATH_MAX;
}

}  // namespace

bool statDir(const std::string& path, StattedDir& dir) {
    struct stat st {};
    if (stat(path.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return false;
    dir.host = path;
    dir.st = st;
    return true;
}

unsigned char typeOfMode(mode_t mode) {
    if (S_ISDIR(mode)) return DT_DIR;
    if (S_ISREG(mode)) return DT_REG;
    if (S_ISLNK(mode)) return DT_LNK;
    return DT_UNKNOWN;
}

Result<DirCache::Entries, HostError> DirLookup::entries(int dirFd, bool forLists) const {
    struct stat st {};
    if (fstat(dirFd, &st) != 0) return hostError(errno);
    if (auto hit = cache_.find(st)) return hit;
    auto read = readHostDir(dirFd, st.st_size > 0 ? static_cast<std::size_t>(st.st_size) : 0);
    if (!read) return read.error();
    auto fresh = newListedDir();
    fresh->entries = std::move(*read);
    aliasCaseTwins(fresh->entries, forLists);
    cache_.store(st, fresh);
    return fresh;
}

// Kept while the directory's stat says it is unchanged; otherwise opened and read (a directory
// without a stat, or one that changed, is opened, so what the host says of it now counts).
Result<DirCache::Entries, HostError> DirLookup::listing(const StattedDir& dir) const {
    if (dir.st)
        if (auto kept = cache_.findUnopened(*dir.st)) return kept;
    UniqueFd fd(hostOps().openDirectory(dir.host.c_str()));
    if (!fd) return hostError(errno);
    return entries(fd.get(), false);
}

// The listing answers for the lstat only where the caller's stat of the entry shows the
// directory could be searched, and where it is small or is gone through anyway (a name shown by
// its DOS name); in a large one, the lstat that finds the name as typed is the cheaper look.
Result<FoundEntry, HostError> DirLookup::find(const StattedDir& dir, std::string_view dosName, bool shown,
                                              bool entered) const {
    const std::string literal = cp850ToHostText(dosName);
    if (entered && dir.st && lengthAllowed(dir.host, literal)) {
        const DirCache::Entries kept = cache_.findUnopened(*dir.st);
        const bool readAnyway = shown && !inUpperCase(dosNameOf(literal));
        if (kept && (kept->entries.size() <= kSmallListing || readAnyway))
            if (auto e = pick(kept->entries, literal, dosName, true)) return FoundEntry{*std::move(e), true, std::nullopt};
    }
    return findAsTypedFirst(dir, literal, dosName, shown);
}

Result<FoundEntry, HostError> DirLookup::findAsTypedFirst(const StattedDir& dir, const std::string& literal,
                                                          std::string_view dosName, bool shown) const {
    struct stat st {};
    const bool typed = fstatat(AT_FDCWD, hostJoin(dir.host, literal).c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0;
    if (!typed && errno != ENOENT) return hostError(errno);
    // A walk for the host path alone never shows the DOS name, so it is not made.
    std::string dosNameAsTyped = shown ? dosNameOf(literal) : std::string();
    FoundEntry asTyped{HostEntry{literal, std::move(dosNameAsTyped), typeOfMode(st.st_mode)}, false, std::nullopt};
    if (typed && S_ISDIR(st.st_mode)) asTyped.dirStat = st;
    if (typed && (!shown || inUpperCase(asTyped.entry.dosName))) return asTyped;
    // A directory that may be entered but not read still has the names one knows.
    auto list = listing(dir);
    if (!list && typed) return asTyped;
    if (!list) return list.error();
    auto e = pick((*list)->entries, literal, dosName, typed);
    if (!e) return hostError(ENOENT);
    if (typed && e->hostName == literal) {
        asTyped.entry = *std::move(e);
        return asTyped;
    }
    return FoundEntry{*std::move(e), false, std::nullopt};
}

int DirLookup::typedError(const std::string& hostDir, std::string_view dosName) const {
    struct stat st {};
    if (fstatat(AT_FDCWD, hostJoin(hostDir, cp850ToHostText(dosName)).c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0) return 0;
    return errno == ENOENT ? 0 : errno;
}

std::string DirLookup::dosNameIn(const std::string& hostDir, std::string_view hostName) const {
    std::string plain = dosNameOf(hostName);
    // A name shown as itself in upper case keeps it beside any twin; an alias may have given way
    // to another entry's of the same DOS name, and the listing says which it is.
    if (inUpperCase(plain) && !isOwnAlias(plain, hostName)) return plain;
    StattedDir dir{hostDir, std::nullopt};
    statDir(hostDir, dir);
    auto list = listing(dir);
    for (std::size_t i = 0; list && i < (*list)->entries.size(); ++i)
        if ((*list)->entries[i].hostName == hostName) return std::string((*list)->entries[i].dosName);
    return plain;
}

}  // namespace msdos
