#pragma once
// A file of fixed-length records for random access by record number (from 1).
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace msdos {

struct HostError {
    int err = 0;          // errno, 0 = none
    std::string reason;   // strerror text, e.g. "Permission denied"
    explicit operator bool() const { return err != 0; }
};

class RecordFile {
public:
    // Opens a DOS path for reading and writing, creating it empty when missing.
    static std::unique_ptr<RecordFile> open(std::string_view dosPath, std::size_t recordLength,
                                            HostError* error);
    ~RecordFile();

    std::uint64_t lengthBytes() const;
    std::size_t recordLength() const;

    // Reads record k into buf (recordLength bytes). A record the file holds only in part gives the
    // bytes present and *got = their number; the rest of buf is untouched.
    HostError read(std::uint64_t k, std::uint8_t* buf, std::size_t* got = nullptr);

    // Writes record k whole (pwrite, then fsync) before returning. A write that fails part-way
    // puts back what the record held and the file's length, so no record is left half-written.
    HostError write(std::uint64_t k, const std::uint8_t* buf);

private:
    RecordFile(int fd, std::size_t recordLength);
    std::size_t readAt(std::uint64_t offset, std::uint8_t* buf, HostError* error) const;
    HostError writeAt(std::uint64_t offset, const std::uint8_t* buf, std::size_t length) const;
    int fd_;
    std::size_t recordLength_;
};

}  // namespace msdos
