#include "msdos/file_ops.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>

#include "msdos/cp850.h"
#include "msdos/dos_error.h"
#include "msdos/dos_path.h"
#include "msdos/dos_view.h"
#include "msdos/host_ops.h"
#include "msdos/host_name.h"

namespace msdos {

namespace {

bool readOnly(const struct stat& st) { return S_ISREG(st.st_mode) && (st.st_mode & 0222) == 0; }

// Where renameat2 does not know RENAME_NOREPLACE (EINVAL), a hard link to the new name, which
// fails when that name exists, then the old name removed; when it cannot be, the new name goes
// again, so that a failed rename leaves the file under its old name alone.
DosError linkThenUnlink(const std::string& from, const std::string& to) {
    if (hostOps().link(from.c_str(), to.c_str()) != 0) return dosErrorFromErrno(errno);
    if (hostOps().unlink(from.c_str()) == 0) return kOk;
    const int err = errno;
    hostOps().unlink(to.c_str());
    return dosErrorFromErrno(err);
}

DosError renameNoReplace(const std::string& from, const std::string& to) {
    if (hostOps().renameNoReplace(from.c_str(), to.c_str()) == 0) return kOk;
    return errno == EINVAL ? linkThenUnlink(from, to) : dosErrorFromErrno(errno);
}

// 0 while the file is there (st its own status, a link not followed), else the DOS error of
// looking: 2 when it has gone, also with its directory.
DosError lookAt(const HostFile& file, struct stat& st) {
    return lstat(file.path().c_str(), &st) == 0 ? kOk : dosErrorFromErrno(errno);
}

// The same, and 5 for a directory that has taken the file's name since it was listed: the file
// services act on files alone.
DosError lookAtFile(const HostFile& file, struct stat& st) {
    if (DosError gone = lookAt(file, st)) return gone;
    return S_ISDIR(st.st_mode) ? kAccessDenied : kOk;
}

// Gives the file hostName in the host directory dir, unless an entry there already stands for
// dosName, the name it is to have in the DOS view: DOS names ignore case, so that entry may
// differ from the new name in case alone. It may be the file itself, whose case then changes.
DosError renameInto(const DosView& dos, const HostFile& from, const std::string& dir, std::string_view dosName,
                    const std::string& hostName) {
    auto taken = dos.findIn(dir, dosName);
    if (!taken && taken.error() != kFileNotFound) return taken.error();
    if (taken && hostJoin(dir, taken->hostName) != from.path()) return kAccessDenied;
    return renameNoReplace(from.path(), hostJoin(dir, hostName));
}

// A name no Linux directory entry can have, or "." and "..", which are not files.
bool unfitHostName(std::string_view name) {
    if (name.empty() || name == "." || name == ".." || name.size() > 255) return true;
    return std::any_of(name.begin(), name.end(), [](char c) {
        const auto b = static_cast<unsigned char>(c);
        return b == '/' || b < 0x20 || b == 0x7f;
    });
}

// Whether an entry of the file's directory other than the file has the name, in any case (as
// its DOS name shows it: the letters of CP850, or the alias of a name it has no letters for).
bool nameTaken(const HostFile& file, std::string_view name) {
    const std::string dosName = dosNameOf(name);
    DIR* d = opendir(file.dir.c_str());
    if (!d) return false;  // the rename itself then says why the directory cannot be used
    bool taken = false;
    while (dirent* e = readdir(d)) {
        const std::string_view other = e->d_name;
        if (other == file.name || other == "." || other == "..") continue;
        if (other == name || equalIgnoringCase(dosNameOf(other), dosName)) taken = true;
        if (taken) break;
    }
    closedir(d);
    return taken;
}

}  // namespace

DosError renameToHostName(const HostFile& file, std::string_view hostName) {
    if (unfitHostName(hostName)) return kPathNotFound;
    struct stat st {};
    if (DosError gone = lookAt(file, st)) return gone;
    if (hostName == file.name) return kOk;
    if (nameTaken(file, hostName)) return kAccessDenied;
    return renameNoReplace(file.path(), hostJoin(file.dir, hostName));
}

bool isThere(const HostFile& file) {
    struct stat st {};
    return lookAt(file, st) == kOk;
}

std::optional<DirIdentity> dirIdentity(const std::string& hostDir) {
    struct stat st {};
    if (stat(hostDir.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return std::nullopt;
    return DirIdentity{static_cast<std::uint64_t>(st.st_dev), static_cast<std::uint64_t>(st.st_ino)};
}

DosError renameFile(const DosView& dos, std::string_view oldName, std::string_view newName) {
    if (oldName.empty() || newName.empty()) return kFileNotFound;
    auto from = dos.resolve(oldName);
    if (!from) return from.error();
    if (!from->exists) return kFileNotFound;
    auto to = dos.resolve(newName);
    if (!to) return to.error();
    if (to->drive != from->drive) return kNotSameDevice;
    if (from->name.empty() || to->name.empty()) return kAccessDenied;  // a root
    // The file's own DOS name as the new name (a Move keeps the name) keeps its host name, which
    // that DOS name may only stand for (an alias).
    const bool ownName = to->typedName == cp850ToHostText(lastPart(from->dosPath));
    return renameInto(dos, HostFile{from->dir, from->name}, to->dir, lastPart(to->dosPath),
                      ownName ? from->name : to->typedName);
}

DosError renameFile(const DosView& dos, const HostFile& file, std::string_view newName) {
    if (newName.empty()) return kFileNotFound;
    if (newName.find_first_of(std::string_view("\\/:\0", 4)) != std::string_view::npos) return kPathNotFound;
    struct stat st {};
    if (DosError refused = lookAtFile(file, st)) return refused;
    return renameInto(dos, file, file.dir, newName, cp850ToHostText(newName));
}

DosError moveFile(const DosView& dos, const HostFile& file, std::string_view dosDir) {
    struct stat st {};
    if (DosError refused = lookAtFile(file, st)) return refused;
    auto dir = dos.resolve(dosDir);
    if (!dir) return dir.error();
    if (!dir->exists || stat(dir->host().c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return kPathNotFound;
    const auto from = dos.toDos(file.dir);
    if (from && pathDrive(*from) != dir->drive) return kNotSameDevice;
    return renameInto(dos, file, dir->host(), dosNameOf(file.name), file.name);
}

DosError deleteFile(const HostFile& file) {
    struct stat st {};
    if (DosError refused = lookAtFile(file, st)) return refused;
    if (readOnly(st)) return kAccessDenied;
    return hostOps().unlink(file.path().c_str()) == 0 ? kOk : dosErrorFromErrno(errno);
}

DosError deleteFile(const DosView& dos, std::string_view name) {
    if (name.empty()) return kFileNotFound;
    auto r = dos.resolve(name);
    if (!r) return r.error();
    if (!r->exists) return kFileNotFound;
    if (r->name.empty()) return kAccessDenied;  // a root
    return deleteFile(HostFile{r->dir, r->name});
}

DosError queryDriveDir(const DosView& dos, char letter) {
    return dos.driveStatus(letter ? letter : dos.currentDrive());
}

}  // namespace msdos
