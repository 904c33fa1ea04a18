#include "msdos/host_dir.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <memory>

#include "msdos/host_name.h"

namespace msdos {

namespace {

constexpr std::size_t kBufferSize = 64 * 1024;  // on the stack
constexpr std::size_t kMinBlock = 16 * 1024;
// A directory's size is some 24 to 40 bytes an entry of a short name on ext4 (the entry, its name
// and the index blocks), more for a longer name, so this many bytes an entry seldom counts too
// few; room reserved and never written costs no memory.
constexpr std::size_t kDirBytesPerEntry = 32;

bool dotOrDotDot(const char* name) { return name[0] == '.' && (name[1] == 0 || (name[1] == '.' && name[2] == 0)); }

}  // namespace

void HostListing::add(std::string_view hostName, unsigned char type) {
    const bool other = dosNameIfOther(hostName, scratch_);
    store(hostName, other ? std::string_view(scratch_) : std::string_view(), type);
}

// A new block is as large as the blocks before it together, so there are few of them; its pages
// count in memory only once names are written there.
char* HostListing::room(std::size_t bytes) {
    if (bytes > left_) {
        const std::size_t size = std::max({kMinBlock, stored_, bytes});
        blocks_.push_back(std::make_unique_for_overwrite<char[]>(size));
        stored_ += size;
        free_ = blocks_.back().get();
        left_ = size;
    }
    char* at = free_;
    free_ += bytes;
    left_ -= bytes;
    return at;
}

void HostListing::store(std::string_view hostName, std::string_view dosName, unsigned char type) {
    char* at = room(hostName.size() + 1 + dosName.size());
    std::copy_n(hostName.data(), hostName.size(), at);
    at[hostName.size()] = '\0';
    std::copy_n(dosName.data(), dosName.size(), at + hostName.size() + 1);
    records_.push_back(Record{at, static_cast<std::uint16_t>(hostName.size()), static_cast<std::uint16_t>(dosName.size()), type});
}

// Rare (only for names that differ in case alone), so the listing is simply written anew.
void HostListing::replaceDosNames(const std::vector<std::pair<std::size_t, std::string>>& changes) {
    HostListing out;
    out.records_.reserve(records_.size());
    auto next = changes.begin();
    for (std::size_t i = 0; i < size(); ++i) {
        const Entry e = (*this)[i];
        const bool changed = next != changes.end() && next->first == i;
        const std::string_view own = e.dosName.data() == e.hostName.data() ? std::string_view() : e.dosName;
        out.store(e.hostName, changed ? std::string_view(next->second) : own, e.type);
        if (changed) ++next;
    }
    *this = std::move(out);
}

// The buffer is the kernel's to fill, so it is left unset: clearing it cost more than a small
// directory's whole listing, and the ancestors of a path are listed many times over.
Result<HostListing, HostError> readHostDir(int dirFd) {
    alignas(dirent64) char buf[kBufferSize];
    HostListing out;
    // The records are reserved at once: grown by doubling they were copied again and again.
    struct stat st {};
    if (fstat(dirFd, &st) == 0 && st.st_size > 0) out.reserve(static_cast<std::size_t>(st.st_size) / kDirBytesPerEntry);
    while (true) {
        ssize_t n = getdents64(dirFd, buf, kBufferSize);
        if (n < 0) return hostError(errno);
        if (n == 0) return out;
        for (ssize_t off = 0; off < n;) {
            auto* d = reinterpret_cast<const dirent64*>(buf + off);
            off += d->d_reclen;
            if (dotOrDotDot(d->d_name)) continue;
            out.add(std::string_view(d->d_name, std::strlen(d->d_name)), d->d_type);
        }
    }
}

}  // namespace msdos
