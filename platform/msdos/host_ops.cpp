/*
 * Passes file operations straight to the system calls, errno left as they set it; callers reach
 * them through hostOps(), which setHostOps can redirect.
 */
#include "msdos/host_ops.h"

#include <fcntl.h>
#include <stdio.h>
#include <unistd.h>

namespace msdos {

namespace {

HostOps* replacement = nullptr;

}  // namespace

int HostOps::open(const char* path, int flags, mode_t mode) { return ::open(path, flags, mode); }

ssize_t HostOps::pread(int fd, void* buf, std::size_t count, off_t offset) { return ::pread(fd, buf, count, offset); }

ssize_t HostOps::pwrite(int fd, const void* buf, std::size_t count, off_t offset) {
    return ::pwrite(fd, buf, count, offset);
}

int HostOps::renameNoReplace(const char* from, const char* to) {
    // An existing target fails with EEXIST, tested and renamed in one step.
    return ::renameat2(AT_FDCWD, from, AT_FDCWD, to, RENAME_NOREPLACE);
}

// Flags 0: a symbolic link is itself linked, not followed.
int HostOps::link(const char* from, const char* to) { return ::linkat(AT_FDCWD, from, AT_FDCWD, to, 0); }

int HostOps::unlink(const char* path) { return ::unlinkat(AT_FDCWD, path, 0); }

int HostOps::openDirectory(const char* path) { return ::open(path, O_RDONLY | O_DIRECTORY | O_CLOEXEC); }

HostOps& hostOps() {
    static HostOps host;
    return replacement ? *replacement : host;
}

// Only the pointer is kept, so ops must outlive its use; null restores the host's own.
void setHostOps(HostOps* ops) { replacement = ops; }

}  // namespace msdos
