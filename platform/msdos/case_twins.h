#pragma once
// Host names that differ only in letter case ("Music" and "MUSIC") are two entries on the host but
// one name to DOS, which ignores case. So that an upper-cased path names exactly one entry, the
// name of such a group that is already in upper case keeps its DOS name and every other one is
// shown by its alias (aliasOf), as a name that CP850 cannot hold is. The alias depends on the
// name alone, so a twin shows the same alias whatever else the directory holds.
#include "msdos/host_dir.h"

namespace msdos {

// Run on a directory's listing once it has been read whole. `forLists`: a list will show it, so
// the lists' order is made at once (the sort finds the twins too); else a small listing (one
// looked into on the way down a path) makes it only if it is asked for later.
void aliasCaseTwins(HostListing& listing, bool forLists);

// Whether a CP850 text is its own upper case: such a DOS name keeps it even beside a twin, so
// finding it needs no listing of its directory.
bool inUpperCase(std::string_view cp850);

}  // namespace msdos
