#include "msdos/file_ops.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "msdos/cp850.h"
#include "msdos/dos_error.h"
#include "msdos/dos_path.h"
#include "msdos/dos_view.h"
#include "msdos/faults.h"
#include "msdos/host_name.h"

namespace msdos {

namespace {

bool readOnly(const struct stat& st) { return S_ISREG(st.st_mode) && (st.st_mode & 0222) == 0; }

// Where renameat2 does not know RENAME_NOREPLACE (EINVAL), a hard link to the new name, which
// fails when that name exists, then the old name removed.
int linkThenUnlink(const std::string& from, const std::string& to) {
    if (linkat(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), 0) != 0) return errno;
    if (unlinkat(AT_FDCWD, from.c_str(), 0) == 0) return 0;
    int err = errno;
    unlinkat(AT_FDCWD, to.c_str(), 0);
    return err;
}

// An injected fault stands for the answer of renameat2 itself, so EINVAL takes the fallback.
int renameNoReplace(const std::string& from, const std::string& to) {
    int err = takeFault(FaultOp::Rename);
    if (!err && renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) != 0) err = errno;
    return err == EINVAL ? linkThenUnlink(from, to) : err;
}

}  // namespace

int renameFile(std::string_view oldName, std::string_view newName) {
    if (oldName.empty() || newName.empty()) return kFileNotFound;
    int err = kOk;
    auto from = dos().resolve(oldName, &err);
    if (!from) return err;
    if (!from->exists) return kFileNotFound;
    auto to = dos().resolve(newName, &err);
    if (!to) return err;
    if (to->drive != from->drive) return kNotSameDevice;
    if (from->name.empty() || to->name.empty()) return kAccessDenied;  // a root
    // DOS names ignore case: the new name may already stand for another file, or for this one
    // when only the letter case changes.
    if (to->exists && to->host() != from->host()) return kAccessDenied;
    // The file's own DOS name as the new name (a Move keeps the name) keeps its host name, which
    // that DOS name may only stand for (an alias).
    const bool ownName = to->typedName == cp850ToHostText(dosNameOf(from->name));
    return dosErrorFromErrno(renameNoReplace(from->host(), hostJoin(to->dir, ownName ? from->name : to->typedName)));
}

int deleteFile(std::string_view name) {
    if (name.empty()) return kFileNotFound;
    int err = kOk;
    auto r = dos().resolve(name, &err);
    if (!r) return err;
    if (!r->exists) return kFileNotFound;
    struct stat st {};
    if (r->name.empty() || lstat(r->host().c_str(), &st) != 0) return kAccessDenied;
    if (S_ISDIR(st.st_mode) || readOnly(st)) return kAccessDenied;
    int fault = takeFault(FaultOp::Delete);
    if (fault) return dosErrorFromErrno(fault);
    return unlinkat(AT_FDCWD, r->host().c_str(), 0) == 0 ? kOk : dosErrorFromErrno(errno);
}

int queryDriveDir(char letter) {
    if (int fault = takeFault(FaultOp::DriveQuery)) return dosErrorFromErrno(fault);
    return dos().driveStatus(letter ? letter : dos().currentDrive());
}

}  // namespace msdos
