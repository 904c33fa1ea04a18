/*
 * Takes the place of the host operations and deals out failures booked beforehand. fail and
 * failDirectory store an errno; an overridden call that finds one due uses it up and returns -1
 * with errno set, and otherwise goes on to HostOps. Reads and directory openings are counted
 * before that check, so the counts include failed calls.
 */
#include "support/faulty_host.h"

#include <cerrno>

namespace qvtest {

namespace {

int failWith(int err) {
    errno = err;
    return -1;
}

// Drops a trailing slash, so "/tmp/a/" and "/tmp/a" share one map key; the root stays as it is.
std::filesystem::path normal(const std::filesystem::path& dir) {
    auto p = dir.lexically_normal();
    return p.has_filename() || p == p.root_path() ? p : p.parent_path();
}

}  // namespace

FaultyHost::FaultyHost() { msdos::setHostOps(this); }

FaultyHost::~FaultyHost() { msdos::setHostOps(nullptr); }

void FaultyHost::fail(Call call, int err, int times) {
    // A count of zero would become -1 in take, which erases a fault only when it reaches exactly
    // zero.
    if (times > 0) faults_[call] = {err, times};
}

void FaultyHost::failDirectory(const std::filesystem::path& hostDir, int err) { dirs_[normal(hostDir)] = err; }

int FaultyHost::take(Call call) {
    auto it = faults_.find(call);
    if (it == faults_.end()) return 0;
    const int err = it->second.first;
    if (--it->second.second == 0) faults_.erase(it);
    return err;
}

int FaultyHost::open(const char* path, int flags, mode_t mode) {
    if (int err = take(Call::Open)) return failWith(err);
    return HostOps::open(path, flags, mode);
}

ssize_t FaultyHost::pread(int fd, void* buf, std::size_t count, off_t offset) {
    ++reads_;
    if (int err = take(Call::Read)) return failWith(err);
    return HostOps::pread(fd, buf, count, offset);
}

ssize_t FaultyHost::pwrite(int fd, const void* buf, std::size_t count, off_t offset) {
    // The write after a torn one fails before any other booked fault is used: of 100 bytes 50 are
    // written, then the next call fails once.
    if (int err = std::exchange(tearing_, 0)) return failWith(err);
    if (int err = take(Call::Write)) return failWith(err);
    if (int err = take(Call::TornWrite)) {
        tearing_ = err;
        return HostOps::pwrite(fd, buf, count / 2, offset);
    }
    return HostOps::pwrite(fd, buf, count, offset);
}

int FaultyHost::renameNoReplace(const char* from, const char* to) {
    if (int err = take(Call::Rename)) return failWith(err);
    return HostOps::renameNoReplace(from, to);
}

int FaultyHost::link(const char* from, const char* to) {
    if (int err = take(Call::Link)) return failWith(err);
    return HostOps::link(from, to);
}

int FaultyHost::unlink(const char* path) {
    if (int err = take(Call::Unlink)) return failWith(err);
    return HostOps::unlink(path);
}

int FaultyHost::directoryOpens(const std::filesystem::path& hostDir) const {
    auto it = opened_.find(normal(hostDir));
    return it == opened_.end() ? 0 : it->second;
}

int FaultyHost::openDirectory(const char* path) {
    ++opened_[normal(path)];
    auto it = dirs_.find(normal(path));
    if (it == dirs_.end()) return HostOps::openDirectory(path);
    const int err = it->second;
    dirs_.erase(it);
    return failWith(err);
}

}  // namespace qvtest
