#pragma once
// The host calls of the DOS view whose failures a real disk rarely shows on demand (a full disk,
// a device error, a file system without renameat2), made through one replaceable object: the
// process uses the host's own, and a test puts in one that fails the calls it names.
#include <sys/types.h>

#include <cstddef>

namespace msdos {

class HostOps {
public:
    virtual ~HostOps() = default;

    // Each is the host call of its name and gives what that call gives, errno set on a failure.
    virtual int open(const char* path, int flags, mode_t mode);
    virtual ssize_t pread(int fd, void* buf, std::size_t count, off_t offset);
    virtual ssize_t pwrite(int fd, const void* buf, std::size_t count, off_t offset);
    // renameat2 with RENAME_NOREPLACE (EINVAL where the file system does not know it).
    virtual int renameNoReplace(const char* from, const char* to);
    // linkat and unlinkat in the current directory, links not followed: with unlink, the
    // rename's fallback where renameat2 gives EINVAL.
    virtual int link(const char* from, const char* to);
    virtual int unlink(const char* path);
    // A directory opened for reading its entries: a listing, or a drive's root.
    virtual int openDirectory(const char* path);
};

// The host operations in use.
HostOps& hostOps();
// Puts ops in use until it is replaced again; nullptr puts the host's own back. The caller keeps
// ops alive while it is in use.
void setHostOps(HostOps* ops);

}  // namespace msdos
