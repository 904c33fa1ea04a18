#pragma once
// A file of fixed-length records for random access by record number (from 1).
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "msdos/host_error.h"
#include "msdos/result.h"
#include "msdos/unique_fd.h"

namespace msdos {

class DosView;

// What a file's status says of its contents: another writer changes it.
struct FileStamp {
    std::uint64_t device = 0, inode = 0, size = 0;
    std::int64_t modifiedSec = 0, modifiedNsec = 0;
    bool operator==(const FileStamp&) const = default;
};

class RecordFile {
public:
    // Opens a DOS path of dos for reading and writing, creating it empty when missing. An
    // existing file that may be read but not written is opened for reading alone (see writable()).
    static Result<RecordFile, HostError> open(const DosView& dos, std::string_view dosPath, std::size_t recordLength);
    // The same for an existing file by the host path it was found at, made by nothing: ENOENT
    // (or ENOTDIR) when it is no longer there.
    static Result<RecordFile, HostError> openExisting(std::string hostPath, std::size_t recordLength);
    // The same, made empty when there is none.
    static Result<RecordFile, HostError> openOrCreate(std::string hostPath, std::size_t recordLength);

    std::uint64_t lengthBytes() const;
    std::size_t recordLength() const;
    bool writable() const { return writable_; }
    // Why a file opened for reading alone could not be opened for writing too.
    const HostError& writeRefusal() const { return writeRefusal_; }
    const std::string& hostPath() const { return hostPath_; }
    FileStamp stamp() const;

    // Whether the file at hostPath() is still this one: an editor that saves by rename, a sync
    // tool or a mv puts another file there (or none) while this one stays open, unlinked.
    enum class AtPath { Same, Replaced, Gone };
    AtPath atPath() const;

    // An exclusive lock on the whole file (flock) for as long as it lives: another copy of the
    // program that saves into the same file waits for it, so a save sees the file as it is.
    class Lock {
    public:
        explicit Lock(const RecordFile& file);
        ~Lock();
        Lock(const Lock&) = delete;
        Lock& operator=(const Lock&) = delete;
        const HostError& error() const { return error_; }

    private:
        int fd_;
        HostError error_;
    };

    // Reads record k into buf (recordLength bytes) and gives the number of bytes read: a record
    // the file holds only in part gives the bytes present, and the rest of buf is untouched.
    Result<std::size_t, HostError> read(std::uint64_t k, std::uint8_t* buf) const;
    // Reads `count` records from record `first` on into buf (count * recordLength bytes) with as
    // few reads as the system allows, and gives the number of bytes read, as read() does. No more
    // than `length` bytes of the file are read: its length as the caller has just seen it (in a
    // stamp), so that a run to its end needs no look of its own.
    Result<std::size_t, HostError> readRun(std::uint64_t first, std::size_t count, std::uint8_t* buf,
                                           std::uint64_t length) const;

    // Writes record k whole (pwrite, then fsync) before returning. A write that fails part-way
    // puts back what the record held and the file's length, so no record is left half-written.
    HostError write(std::uint64_t k, const std::uint8_t* buf);

private:
    RecordFile(UniqueFd fd, std::size_t recordLength, std::string hostPath, HostError writeRefusal);
    static Result<RecordFile, HostError> openAt(std::string hostPath, std::size_t recordLength, int createFlag);
    Result<std::size_t, HostError> readAt(std::uint64_t offset, std::uint8_t* buf, std::size_t length) const;
    HostError writeAt(std::uint64_t offset, const std::uint8_t* buf, std::size_t length) const;
    UniqueFd fd_;
    std::size_t recordLength_;
    std::string hostPath_;
    bool writable_;
    HostError writeRefusal_;
};

}  // namespace msdos
