/*
 * Keeps records of one fixed length, numbered from 1, in a host file and reaches them through a
 * single descriptor. Every way of opening ends in openAt, which settles for read-only access when
 * writing is refused and keeps the reason. Reads and writes turn a record number into a byte
 * offset and share the loops in readAt and writeAt. Neither takes the Lock, so excluding other
 * processes is left to whoever holds one.
 */
#include "msdos/record_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <vector>

#include "msdos/dos_error.h"
#include "msdos/dos_view.h"
#include "msdos/host_ops.h"

namespace msdos {

Result<RecordFile, HostError> RecordFile::open(const DosView& dos, std::string_view dosPath, std::size_t recordLength) {
    auto host = dos.toHost(dosPath);
    if (!host) return hostError(errnoOfDosError(host.error()));
    return openAt(*std::move(host), recordLength, O_CREAT);
}

Result<RecordFile, HostError> RecordFile::openExisting(std::string hostPath, std::size_t recordLength) {
    return openAt(std::move(hostPath), recordLength, 0);
}

Result<RecordFile, HostError> RecordFile::openOrCreate(std::string hostPath, std::size_t recordLength) {
    return openAt(std::move(hostPath), recordLength, O_CREAT);
}

Result<RecordFile, HostError> RecordFile::openAt(std::string hostPath, std::size_t recordLength, int createFlag) {
    UniqueFd fd(hostOps().open(hostPath.c_str(), O_RDWR | createFlag | O_CLOEXEC, 0666));
    if (fd) return RecordFile(std::move(fd), recordLength, std::move(hostPath), HostError{});
    // Kept now, because the second open below overwrites errno.
    const int err = errno;
    // Only a refusal of permission or a read-only file system is worth a second try; any other
    // error would meet a read-only open as well.
    if (err != EACCES && err != EROFS && err != EPERM) return hostError(err);
    UniqueFd readOnly(hostOps().open(hostPath.c_str(), O_RDONLY | O_CLOEXEC, 0));
    if (!readOnly) return hostError(errno == ENOENT ? err : errno);  // no file to read: it cannot be made
    return RecordFile(std::move(readOnly), recordLength, std::move(hostPath), hostError(err));
}

// Members are initialised in the order the class declares them, so writable_ has to come before
// writeRefusal_, which moves from the same parameter.
RecordFile::RecordFile(UniqueFd fd, std::size_t recordLength, std::string hostPath, HostError writeRefusal)
    : fd_(std::move(fd)),
      recordLength_(recordLength),
      hostPath_(std::move(hostPath)),
      writable_(!writeRefusal),
      writeRefusal_(std::move(writeRefusal)) {}

FileStamp RecordFile::stamp() const {
    struct stat st {};
    if (fstat(fd_.get(), &st) != 0) return {};
    return {static_cast<std::uint64_t>(st.st_dev), static_cast<std::uint64_t>(st.st_ino),
            static_cast<std::uint64_t>(st.st_size), st.st_mtim.tv_sec, st.st_mtim.tv_nsec};
}

// A path that cannot be looked at for another reason than its absence counts as this file's.
RecordFile::AtPath RecordFile::atPath() const {
    struct stat there {}, open {};
    if (stat(hostPath_.c_str(), &there) != 0) return errno == ENOENT || errno == ENOTDIR ? AtPath::Gone : AtPath::Same;
    if (fstat(fd_.get(), &open) != 0) return AtPath::Same;
    // Device and inode together identify a file: one renamed over the path has another inode,
    // while the descriptor still reads the old file.
    return there.st_dev == open.st_dev && there.st_ino == open.st_ino ? AtPath::Same : AtPath::Replaced;
}

// Waits as long as another holder keeps the lock. After a failure fd_ is -1, so the destructor
// unlocks nothing, and error_ tells why. Only the descriptor's number is kept, so it must stay
// open while the Lock lives.
RecordFile::Lock::Lock(const RecordFile& file) : fd_(file.fd_.get()) {
    while (flock(fd_, LOCK_EX) != 0) {
        if (errno == EINTR) continue;
        error_ = hostError(errno);
        fd_ = -1;
        return;
    }
}

RecordFile::Lock::~Lock() {
    if (fd_ >= 0) flock(fd_, LOCK_UN);
}

std::uint64_t RecordFile::lengthBytes() const {
    struct stat st {};
    return fstat(fd_.get(), &st) == 0 ? static_cast<std::uint64_t>(st.st_size) : 0;
}

std::size_t RecordFile::recordLength() const { return recordLength_; }

// Reads up to length bytes at offset; fewer where the file ends.
Result<std::size_t, HostError> RecordFile::readAt(std::uint64_t offset, std::uint8_t* buf, std::size_t length) const {
    std::size_t done = 0;
    while (done < length) {
        ssize_t n = hostOps().pread(fd_.get(), buf + done, length - done, static_cast<off_t>(offset + done));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return hostError(errno);
        // The end of the file is no error: the caller sees it as a count below length.
        if (n == 0) break;
        done += static_cast<std::size_t>(n);
    }
    return done;
}

// An error may come after part of the bytes went out; write() undoes that.
HostError RecordFile::writeAt(std::uint64_t offset, const std::uint8_t* buf, std::size_t length) const {
    std::size_t done = 0;
    while (done < length) {
        ssize_t n = hostOps().pwrite(fd_.get(), buf + done, length - done, static_cast<off_t>(offset + done));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return hostError(errno);
        done += static_cast<std::size_t>(n);
    }
    return HostError{};
}

// With records of 128 bytes, record 3 starts at byte 256. A count below recordLength_ means the
// file ends inside or before the record.
Result<std::size_t, HostError> RecordFile::read(std::uint64_t k, std::uint8_t* buf) const {
    if (k == 0) return hostError(EINVAL);
    return readAt((k - 1) * recordLength_, buf, recordLength_);
}

Result<std::size_t, HostError> RecordFile::readRun(std::uint64_t first, std::size_t count, std::uint8_t* buf,
                                                   std::uint64_t length) const {
    if (first == 0) return hostError(EINVAL);
    // Asked no further than the file's end, a whole file is one read, not one and a read of 0.
    const std::uint64_t offset = (first - 1) * recordLength_;
    // With 128-byte records and a length of 300, a run from record 3 starts at 256 and holds 44
    // bytes, however many records are asked for. A start past the end gives 0, as the subtraction
    // would wrap round.
    const std::uint64_t held = length > offset ? length - offset : 0;
    return readAt(offset, buf, static_cast<std::size_t>(std::min<std::uint64_t>(held, count * recordLength_)));
}

HostError RecordFile::write(std::uint64_t k, const std::uint8_t* buf) {
    if (k == 0) return hostError(EINVAL);
    const std::uint64_t offset = (k - 1) * recordLength_;
    const std::uint64_t oldLength = lengthBytes();
    // The old bytes are fetched before anything changes; if they cannot be read, nothing is
    // written.
    std::vector<std::uint8_t> old(recordLength_);
    const auto held = readAt(offset, old.data(), recordLength_);
    if (!held) return held.error();
    const HostError error = writeAt(offset, buf, recordLength_);
    if (!error) return hostError(fsync(fd_.get()) == 0 ? 0 : errno);
    // Best effort: the bytes put back take no new room, and the cut gives room back.
    if (*held > 0) writeAt(offset, old.data(), *held);
    // Cuts off what the failed write added: in a 300-byte file, record 3 of 128 bytes had 44 old
    // bytes, which are put back before the length returns to 300. The caller gets the write's
    // error, whatever becomes of the undoing.
    if (ftruncate(fd_.get(), static_cast<off_t>(oldLength)) == 0) fsync(fd_.get());
    return error;
}

}  // namespace msdos
