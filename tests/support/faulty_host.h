#pragma once
// Host operations that fail the calls a test names, as a full disk, a device error or a file
// system without renameat2 fails them; in use from construction to destruction. Calls not named
// go to the host.
#include <filesystem>
#include <map>
#include <string>
#include <utility>

#include "msdos/host_ops.h"

namespace qvtest {

class FaultyHost : public msdos::HostOps {
public:
    // TornWrite: a write gets half its bytes onto the disk and the next one fails, as when a
    // disk fills up in the middle of a write.
    enum class Call { Open, Read, Write, TornWrite, Rename, Link, Unlink };

    FaultyHost();
    ~FaultyHost() override;
    FaultyHost(const FaultyHost&) = delete;
    FaultyHost& operator=(const FaultyHost&) = delete;

    // The next `times` calls fail with err.
    void fail(Call call, int err, int times = 1);
    // The next opening of that host directory (to list it, or as a drive's root) fails with err.
    void failDirectory(const std::filesystem::path& hostDir, int err);

    // How many reads of a file went through it, failed or not.
    int reads() const { return reads_; }
    // How many times a host directory was opened through it (to list it, or as a drive's root).
    int directoryOpens(const std::filesystem::path& hostDir) const;

    int open(const char* path, int flags, mode_t mode) override;
    ssize_t pread(int fd, void* buf, std::size_t count, off_t offset) override;
    ssize_t pwrite(int fd, const void* buf, std::size_t count, off_t offset) override;
    int renameNoReplace(const char* from, const char* to) override;
    int link(const char* from, const char* to) override;
    int unlink(const char* path) override;
    int openDirectory(const char* path) override;

private:
    // The errno to fail this call with (taking one of its failures), or 0.
    int take(Call call);

    std::map<Call, std::pair<int, int>> faults_;  // errno, how many calls more
    std::map<std::filesystem::path, int> dirs_;
    std::map<std::filesystem::path, int> opened_;
    int reads_ = 0;
    int tearing_ = 0;  // a torn write's errno, for the write after its first half
};

}  // namespace qvtest
