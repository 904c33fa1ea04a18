#pragma once
// Reading a host directory as it is, one getdents64 pass: names and d_type, no stat.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "msdos/host_error.h"
#include "msdos/result.h"

namespace msdos {

struct HostEntry {
    std::string hostName;
    std::string dosName;     // dosNameOf(hostName)
    unsigned char type = 0;  // d_type: DT_REG, DT_DIR, DT_LNK, DT_UNKNOWN, ...
};

// The entries of one directory. A large directory is kept for as long as it is unchanged, so
// its names are packed into a few large blocks, each new one as large as all before it: a name
// once stored is never moved or copied, and a DOS name is stored only when it differs from the
// host name (never for a plain ASCII one).
class HostListing {
public:
    struct Entry {
        std::string_view hostName;  // followed by a NUL in the buffer: a C string for *at calls
        std::string_view dosName;
        unsigned char type;
    };
    void add(std::string_view hostName, unsigned char type);
    void reserve(std::size_t entries) { records_.reserve(entries); }
    // Gives the entries at the indices named (in rising order) other DOS names.
    void replaceDosNames(const std::vector<std::pair<std::size_t, std::string>>& changes);
    // All entries in the order the lists show, kept once the DOS names are final: aliasCaseTwins
    // makes it of a large listing while it looks for names equal ignoring case; a small one's is
    // made when first asked for (a directory looked into on the way down a path never is).
    const std::vector<std::uint32_t>& byName() const;
    void keepByName(std::vector<std::uint32_t> order) { byName_ = std::move(order); }
    std::size_t size() const { return records_.size(); }
    // The memory it holds: its names' blocks, its records and its order.
    std::size_t bytes() const;
    // False when no entry can be a directory (none is one, a link or of unknown type).
    bool mayHoldDirectories() const { return mayBeDirectories_ != 0; }
    // False when some entry's type takes a stat to know (a link, or an entry of unknown type).
    bool typesKnown() const { return typesUnknown_ == 0; }
    Entry operator[](std::size_t i) const {
        const Record& r = records_[i];
        std::string_view host(blocks_[r.block].get() + r.offset, r.hostLen);
        std::string_view dos = r.dosLen == 0 ? host : std::string_view(host.data() + r.hostLen + 1, r.dosLen);
        return {host, dos, r.type};
    }

private:
    // Twelve bytes, not the sixteen a pointer would take: at a million entries that is 4 MB.
    struct Record {
        std::uint32_t offset;   // of the host name's first byte in its block
        std::uint16_t hostLen;
        std::uint16_t dosLen;   // 0: the DOS name is the host name
        std::uint16_t block;
        unsigned char type;
    };
    static_assert(sizeof(Record) == 12);
    // dosName empty: the DOS name is the host name.
    void store(std::string_view hostName, std::string_view dosName, unsigned char type);
    char* room(std::size_t bytes);
    std::vector<std::unique_ptr<char[]>> blocks_;
    std::size_t stored_ = 0;  // bytes in the blocks before the last
    char* free_ = nullptr;    // the unused end of the last block
    std::size_t left_ = 0;
    std::vector<Record> records_;
    std::size_t mayBeDirectories_ = 0;
    std::size_t typesUnknown_ = 0;
    mutable std::vector<std::uint32_t> byName_;
    std::string scratch_;  // a DOS name on its way into the blocks, reused so as not to allocate one a name
};

// The entries of the open directory fd ("." and ".." left out). dirBytes: the directory's size
// as its stat gives it (0 when unknown), for room reserved at once and for how it is read.
Result<HostListing, HostError> readHostDir(int dirFd, std::size_t dirBytes);

}  // namespace msdos
