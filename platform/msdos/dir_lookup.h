#pragma once
// The entry of a host directory that a DOS name stands for: the name as typed, else the entry
// whose DOS name (converted or alias) is that name, else one that matches it ignoring case (an
// alias may differ from another file's name only in case). The directory's listing comes from
// the cache while the directory is unchanged, found by the stat of the directory that the walk
// down a path makes anyway: a look-up in an unchanged directory opens nothing.
#include <sys/stat.h>

#include <optional>
#include <string>
#include <string_view>

#include "msdos/dir_cache.h"
#include "msdos/host_dir.h"
#include "msdos/host_error.h"
#include "msdos/result.h"

namespace msdos {

// A host directory, and a stat of its path made just before when there is one.
struct StattedDir {
    std::string host;
    std::optional<struct stat> st;
};

// Whether path names a directory (a link followed); its stat goes into `dir` when it does.
bool statDir(const std::string& path, StattedDir& dir);

// The d_type of a file mode.
unsigned char typeOfMode(mode_t mode);

// What a look-up found, and what it learned of the entry on the way.
struct FoundEntry {
    HostEntry entry;
    // The listing alone answered, with no look at the name as typed: the caller's stat of the
    // entry shows whether the directory could be searched (see DirLookup::find).
    bool byListingAlone = false;
    // The lstat of the entry, when it showed a directory that is no link: its stat as well.
    std::optional<struct stat> dirStat;
};

class DirLookup {
public:
    explicit DirLookup(DirCache& cache) : cache_(cache) {}

    // The entries of an open directory, from the cache while the directory is unchanged.
    // `forLists`: for a list to show (see aliasCaseTwins), not a look-up.
    Result<DirCache::Entries, HostError> entries(int dirFd, bool forLists = true) const;

    // The entry dosName stands for in dir; ENOENT when there is none. Without `shown`, an entry
    // found as typed comes without its DOS name. A name as typed that is not
    // in upper case may be a case twin shown by its alias, so its DOS name comes from the listing,
    // unless the caller wants the host entry alone (`shown` false): the name as typed is that
    // entry whatever the listing shows it as. `entered`: the caller stats the entry found before
    // it goes on (a directory on the way down a path), so a cached listing may answer for the
    // lstat of the name as typed; the caller asks that lstat (typedError) when its stat fails.
    Result<FoundEntry, HostError> find(const StattedDir& dir, std::string_view dosName, bool shown,
                                       bool entered) const;

    // Why a look-up that the listing alone answered would have failed at the name as typed: the
    // lstat's error, or none (0) when the name is there or not, which the listing says.
    int typedError(const std::string& hostDir, std::string_view dosName) const;

    // The DOS name of a host entry in its directory: a case twin's alias when it has one.
    std::string dosNameIn(const std::string& hostDir, std::string_view hostName) const;

private:
    Result<DirCache::Entries, HostError> listing(const StattedDir& dir) const;
    Result<FoundEntry, HostError> findAsTypedFirst(const StattedDir& dir, const std::string& literal,
                                                   std::string_view dosName, bool shown) const;
    DirCache& cache_;
};

}  // namespace msdos
