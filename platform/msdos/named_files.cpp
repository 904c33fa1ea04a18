/*
 * Rewrites a file from its old contents, and checks paths by what they name. rewriteAtomically()
 * holds one lock from read to rename, so its callers take turns and none overwrites another's
 * change unseen. The path checks follow symbolic links.
 */
#include "msdos/named_files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/statfs.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

#include "msdos/unique_fd.h"
#include "msdos/whole_file.h"

namespace msdos {

namespace {

constexpr long kProcMagic = 0x9fa0;      // PROC_SUPER_MAGIC
constexpr long kSysfsMagic = 0x62656572;  // SYSFS_MAGIC

HostError lastError() { return hostError(errno); }

}  // namespace

HostError rewriteAtomically(const std::string& hostPath, std::size_t maxBytes,
                            const std::function<std::string(const std::optional<std::string>& old)>& make) {
    const std::size_t slash = hostPath.rfind('/');
    const std::string dir = slash == std::string::npos ? "." : slash == 0 ? "/" : hostPath.substr(0, slash);
    UniqueFd dirFd(::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!dirFd) return lastError();
    // The directory is locked, not the file: the rename puts a new file at the path, and a lock on
    // the old one would not hold there.
    while (flock(dirFd.get(), LOCK_EX) != 0)
        if (errno != EINTR) return lastError();
    // Only a missing file reaches make() as nullopt; another read error, such as more than
    // maxBytes, returns before anything is written.
    std::optional<std::string> old;
    if (auto text = readWholeFile(hostPath, maxBytes)) old = std::move(*text);
    else if (text.error().err != ENOENT) return text.error();
    return writeFileAtomically(hostPath, make(old));  // the lock goes with the descriptor
}

bool onKernelFiles(const std::string& hostPath) {
    struct statfs fs;
    return statfs(hostPath.c_str(), &fs) == 0 && (fs.f_type == kProcMagic || fs.f_type == kSysfsMagic);
}

bool isPlayableFile(const std::string& hostPath) {
    struct stat st;
    // Files in /proc can report themselves as regular too, so the file system is asked as well.
    return stat(hostPath.c_str(), &st) == 0 && S_ISREG(st.st_mode) && !onKernelFiles(hostPath);
}

Result<std::string, HostError> namedHostPath(std::string_view arg) {
    std::filesystem::path path(arg);
    if (path.is_relative()) {
        std::error_code ec;
        path = std::filesystem::current_path(ec) / path;
        if (ec) return hostError(ec.value());
    }
    // "/a/b/../c/" becomes "/a/c/" here, then "/a/c" below; "/" stays.
    std::string normal = path.lexically_normal().string();
    while (normal.size() > 1 && normal.back() == '/') normal.pop_back();
    struct stat st;
    if (stat(normal.c_str(), &st) != 0) return lastError();
    return normal;
}

}  // namespace msdos
