#include "msdos/whole_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <memory>

#include "msdos/host_ops.h"
#include "msdos/unique_fd.h"

namespace msdos {

namespace {

// Why a file of that status is not one to read or replace whole; 0 when it is.
int notARegularFile(const struct stat& st) {
    if (S_ISDIR(st.st_mode)) return EISDIR;
    return S_ISREG(st.st_mode) ? 0 : EINVAL;
}

// Root may write a file whatever its mode: a file its owner made read-only is left alone all the
// same, as the owner asked.
bool writable(const std::string& path, const struct stat& st) {
    return (st.st_mode & 0222) != 0 && access(path.c_str(), W_OK) == 0;
}

HostError writeAll(int fd, std::string_view text) {
    std::size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = hostOps().pwrite(fd, text.data() + done, text.size() - done, static_cast<off_t>(done));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return hostError(n < 0 ? errno : EIO);
        done += static_cast<std::size_t>(n);
    }
    return fsync(fd) == 0 ? HostError{} : hostError(errno);
}

// A new file beside `path`, named after it with the process id and a count, so that two copies
// of the program saving at once do not share one.
UniqueFd openTemporary(const std::string& path, std::string& name) {
    static unsigned count = 0;
    const std::size_t slash = path.rfind('/');
    const std::string dir = slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
    const std::string base = path.substr(slash == std::string::npos ? 0 : slash + 1);
    for (int attempt = 0; attempt < 100; ++attempt) {
        name = dir + "." + base + "." + std::to_string(getpid()) + "." + std::to_string(++count) + ".tmp";
        UniqueFd fd(hostOps().open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600));
        if (fd || errno != EEXIST) return fd;
    }
    return UniqueFd();
}

void syncDirectoryOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    const std::string dir = slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
    UniqueFd fd(::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd) fsync(fd.get());
}

// The path to replace: a symbolic link's target, so that the link stays; else the path itself.
std::string replacedPath(const std::string& path) {
    struct stat st {};
    if (lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return path;
    const std::unique_ptr<char, decltype(&std::free)> resolved(realpath(path.c_str(), nullptr), &std::free);
    return resolved ? std::string(resolved.get()) : path;
}

// Refuses what is not to be replaced and gives the permissions the new file is to have.
HostError modeFor(const std::string& path, mode_t& mode) {
    struct stat st {};
    if (stat(path.c_str(), &st) != 0) {
        if (errno != ENOENT) return hostError(errno);
        const mode_t mask = umask(0);
        umask(mask);
        mode = 0666 & ~mask;
        return {};
    }
    if (const int err = notARegularFile(st)) return hostError(err);
    if (!writable(path, st)) return hostError(EACCES);
    mode = st.st_mode & 07777;
    return {};
}

}  // namespace

Result<std::string, HostError> readWholeFile(const std::string& path, std::size_t most) {
    UniqueFd fd(hostOps().open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK, 0));
    struct stat st {};
    if (!fd || fstat(fd.get(), &st) != 0) return hostError(errno);
    if (const int err = notARegularFile(st)) return hostError(err);
    if (static_cast<std::size_t>(st.st_size) > most) return hostError(EFBIG);
    std::string text(static_cast<std::size_t>(st.st_size), '\0');
    std::size_t done = 0;
    // A file that grows while it is read is read to its size as it was; one that shrinks, to its end.
    while (done < text.size()) {
        const ssize_t n = hostOps().pread(fd.get(), text.data() + done, text.size() - done, static_cast<off_t>(done));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return hostError(errno);
        if (n == 0) break;
        done += static_cast<std::size_t>(n);
    }
    text.resize(done);
    return text;
}

HostError writeFileAtomically(const std::string& path, std::string_view text) {
    const std::string target = replacedPath(path);
    mode_t mode = 0;
    if (HostError refused = modeFor(target, mode)) return refused;
    std::string temporary;
    UniqueFd fd = openTemporary(target, temporary);
    if (!fd) return hostError(errno);
    HostError failed = writeAll(fd.get(), text);
    if (!failed && fchmod(fd.get(), mode) != 0) failed = hostError(errno);
    if (!failed && ::rename(temporary.c_str(), target.c_str()) != 0) failed = hostError(errno);
    if (failed) {
        hostOps().unlink(temporary.c_str());
        return failed;
    }
    syncDirectoryOf(target);
    return {};
}

}  // namespace msdos
