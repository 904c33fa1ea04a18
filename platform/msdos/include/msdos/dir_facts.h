#pragma once
// What the host says of a directory where the program may keep a file: whether it is there,
// whose it is, and whether the user who runs the program can make files in it.
#include <string>

#include "msdos/host_error.h"

namespace msdos {

struct DirFacts {
    bool exists = false;       // an existing directory
    bool ownedByUser = false;  // its owner is the user who runs the program
    std::string owner;         // the owner's login name (or number), when it is another user's
    // Files can be made in it; for a missing directory, the directory itself can be made (its
    // nearest existing ancestor is a directory the user can write). Judged by access(), which
    // also sees a read-only mount; root passes it almost everywhere, which is why ownership is
    // told apart.
    bool writable = false;
    std::string reason;        // when not writable: the error, e.g. "Permission denied"
};

DirFacts dirFacts(const std::string& hostDir);

// Makes a host directory and each missing parent with the given mode (before the umask).
// Returns the error of the first one that could not be made, none when all are there.
HostError makeDirectories(const std::string& hostDir, unsigned mode);

// The value of an environment variable, "" when it is not set.
std::string environmentValue(const char* name);

}  // namespace msdos
