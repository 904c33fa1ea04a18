#include "msdos/record_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

#include "msdos/dos_error.h"
#include "msdos/dos_view.h"
#include "msdos/faults.h"

namespace msdos {

namespace {

HostError hostError(int err) { return HostError{err, err ? std::strerror(err) : ""}; }

// The host's word for a DOS path that cannot be reached.
int errnoOfDosError(int dosErr) {
    switch (dosErr) {
    case kFileNotFound:
    case kPathNotFound:
        return ENOENT;
    case kAccessDenied:
        return EACCES;
    case kInvalidDrive:
        return ENODEV;
    case kNotReady:
        return ENOMEDIUM;
    default:
        return EIO;
    }
}

std::unique_ptr<RecordFile> failed(HostError* error, int err) {
    if (error) *error = hostError(err);
    return nullptr;
}

}  // namespace

std::unique_ptr<RecordFile> RecordFile::open(std::string_view dosPath, std::size_t recordLength,
                                             HostError* error) {
    int dosErr = kOk;
    auto host = dos().toHost(dosPath, &dosErr);
    if (!host) return failed(error, errnoOfDosError(dosErr));
    if (int fault = takeFault(FaultOp::RecordOpen)) return failed(error, fault);
    int fd = ::open(host->c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    if (fd < 0) return failed(error, errno);
    if (error) *error = HostError{};
    return std::unique_ptr<RecordFile>(new RecordFile(fd, recordLength));
}

RecordFile::RecordFile(int fd, std::size_t recordLength) : fd_(fd), recordLength_(recordLength) {}

RecordFile::~RecordFile() { ::close(fd_); }

std::uint64_t RecordFile::lengthBytes() const {
    struct stat st {};
    return fstat(fd_, &st) == 0 ? static_cast<std::uint64_t>(st.st_size) : 0;
}

std::size_t RecordFile::recordLength() const { return recordLength_; }

// Reads up to recordLength bytes at offset; fewer where the file ends.
std::size_t RecordFile::readAt(std::uint64_t offset, std::uint8_t* buf, HostError* error) const {
    std::size_t done = 0;
    while (done < recordLength_) {
        ssize_t n = pread(fd_, buf + done, recordLength_ - done, static_cast<off_t>(offset + done));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            *error = hostError(errno);
            break;
        }
        if (n == 0) break;
        done += static_cast<std::size_t>(n);
    }
    return done;
}

HostError RecordFile::writeAt(std::uint64_t offset, const std::uint8_t* buf, std::size_t length) const {
    std::size_t done = 0;
    while (done < length) {
        ssize_t n = pwrite(fd_, buf + done, length - done, static_cast<off_t>(offset + done));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return hostError(errno);
        done += static_cast<std::size_t>(n);
    }
    return HostError{};
}

HostError RecordFile::read(std::uint64_t k, std::uint8_t* buf, std::size_t* got) {
    if (got) *got = 0;
    if (k == 0) return hostError(EINVAL);
    if (int fault = takeFault(FaultOp::RecordRead)) return hostError(fault);
    HostError error;
    const std::size_t done = readAt((k - 1) * recordLength_, buf, &error);
    if (error) return error;
    if (got) *got = done;
    return HostError{};
}

HostError RecordFile::write(std::uint64_t k, const std::uint8_t* buf) {
    if (k == 0) return hostError(EINVAL);
    if (int fault = takeFault(FaultOp::RecordWrite)) return hostError(fault);
    const std::uint64_t offset = (k - 1) * recordLength_;
    const std::uint64_t oldLength = lengthBytes();
    std::vector<std::uint8_t> old(recordLength_);
    HostError error;
    const std::size_t held = readAt(offset, old.data(), &error);
    if (error) return error;
    if (int torn = takeFault(FaultOp::RecordWriteTorn)) {
        writeAt(offset, buf, recordLength_ / 2);
        error = hostError(torn);
    } else {
        error = writeAt(offset, buf, recordLength_);
    }
    if (!error) return hostError(fsync(fd_) == 0 ? 0 : errno);
    // Best effort: the bytes put back take no new room, and the cut gives room back.
    if (held > 0) writeAt(offset, old.data(), held);
    if (ftruncate(fd_, static_cast<off_t>(oldLength)) == 0) fsync(fd_);
    return error;
}

}  // namespace msdos
