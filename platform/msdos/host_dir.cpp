#include "msdos/host_dir.h"

#include <dirent.h>
#include <pthread.h>
#include <signal.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <condition_variable>
#include <cstring>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <system_error>
#include <thread>

#include "msdos/host_name.h"
#include "msdos/name_order.h"

namespace msdos {

namespace {

constexpr std::size_t kBufferSize = 64 * 1024;  // one getdents64 call's
constexpr std::size_t kMinBlock = 16 * 1024;
// A record holds a name's place in its block in 32 bits.
constexpr std::size_t kMaxBlock = std::size_t{1} << 31;
// Below this size (some thousands of entries) a second thread would cost more than it saves.
constexpr std::size_t kReadAheadFrom = 256 * 1024;
// A directory's size is some 24 to 40 bytes an entry of a short name on ext4 (the entry, its name
// and the index blocks), more for a longer name, so this many bytes an entry seldom counts too
// few; room reserved and never written costs no memory.
constexpr std::size_t kDirBytesPerEntry = 32;
// A file system may give a directory any size it likes: what is reserved from it stays bounded
// (beyond this many entries the records grow as they come).
constexpr std::size_t kMostReserved = std::size_t{1} << 21;

bool dotOrDotDot(const char* name) { return name[0] == '.' && (name[1] == 0 || (name[1] == '.' && name[2] == 0)); }

}  // namespace

void HostListing::add(std::string_view hostName, unsigned char type) {
    const bool other = dosNameIfOther(hostName, scratch_);
    store(hostName, other ? std::string_view(scratch_) : std::string_view(), type);
}

// A new block is as large as the blocks before it together (up to kMaxBlock), so there are few
// of them; its pages count in memory only once names are written there.
char* HostListing::room(std::size_t bytes) {
    if (bytes > left_) {
        const std::size_t size = std::max({kMinBlock, std::min(stored_, kMaxBlock), bytes});
        if (blocks_.size() > UINT16_MAX) throw std::length_error("a directory listing too large to hold");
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

const std::vector<std::uint32_t>& HostListing::byName() const {
    if (byName_.size() != records_.size()) {
        std::vector<bool> twins;
        byName_ = nameOrder(*this, twins);
    }
    return byName_;
}

std::size_t HostListing::bytes() const {
    return stored_ + records_.capacity() * sizeof(Record) + byName_.capacity() * sizeof(std::uint32_t);
}

void HostListing::store(std::string_view hostName, std::string_view dosName, unsigned char type) {
    mayBeDirectories_ += type == DT_DIR || type == DT_LNK || type == DT_UNKNOWN;
    typesUnknown_ += type == DT_LNK || type == DT_UNKNOWN;
    char* at = room(hostName.size() + 1 + dosName.size());
    std::copy_n(hostName.data(), hostName.size(), at);
    at[hostName.size()] = '\0';
    std::copy_n(dosName.data(), dosName.size(), at + hostName.size() + 1);
    const auto offset = static_cast<std::uint32_t>(at - blocks_.back().get());
    records_.push_back(Record{offset, static_cast<std::uint16_t>(hostName.size()), static_cast<std::uint16_t>(dosName.size()),
                              static_cast<std::uint16_t>(blocks_.size() - 1), type});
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

namespace {

// The entries of one getdents64 buffer into the listing.
void addEntries(const char* buf, ssize_t n, HostListing& out) {
    for (ssize_t off = 0; off < n;) {
        auto* d = reinterpret_cast<const dirent64*>(buf + off);
        off += d->d_reclen;
        if (dotOrDotDot(d->d_name)) continue;
        out.add(std::string_view(d->d_name, std::strlen(d->d_name)), d->d_type);
    }
}

// The buffer is the kernel's to fill, so it is left unset: clearing it cost more than a small
// directory's whole listing, and the ancestors of a path are listed many times over.
HostError readInTurn(int dirFd, HostListing& out) {
    alignas(dirent64) char buf[kBufferSize];
    while (true) {
        const ssize_t n = getdents64(dirFd, buf, kBufferSize);
        if (n < 0) return hostError(errno);
        if (n == 0) return HostError{};
        addEntries(buf, n, out);
    }
}

// A large directory: while the kernel fills one buffer, a second thread takes the names of the
// buffers filled before into the listing, so converting and storing them costs no time of its
// own beside the kernel's. The buffers go round a ring; each side waits only when the other is
// a whole ring behind or ahead.
// Measured gain (bench_file_list_bench, Release, 100,000 names, five runs each): the window's
// load is 1.00-1.08x the getdents64 floor (about 24.1 ms) with the taker, 1.06-1.08x without;
// about 1 ms, 4%, which is what the conversion costs when it is not hidden.
class ReadAhead {
public:
    explicit ReadAhead(HostListing& out) : out_(out) {
        for (auto& b : buffers_) b = std::make_unique_for_overwrite<char[]>(kBufferSize);
    }

    // Falls back to reading in turn where no thread can be had.
    HostError read(int dirFd) {
        std::optional<std::thread> taker = startTaker();
        if (!taker) return readInTurn(dirFd, out_);
        HostError failed;
        for (std::size_t k = 0;; ++k) {
            {
                std::unique_lock<std::mutex> hold(m_);
                changed_.wait(hold, [&] { return k - taken_ < kRing; });
            }
            const ssize_t n = getdents64(dirFd, buffers_[k % kRing].get(), kBufferSize);
            if (n < 0) failed = hostError(errno);
            const std::lock_guard<std::mutex> hold(m_);
            done_ = n <= 0;
            if (!done_) {
                sizes_[k % kRing] = n;
                ++filled_;
            }
            changed_.notify_all();
            if (done_) break;
        }
        taker->join();
        return failed;
    }

private:
    static constexpr std::size_t kRing = 4;

    // The taker blocks every signal, so that a signal for the program reaches the main thread.
    std::optional<std::thread> startTaker() {
        sigset_t all, old;
        sigfillset(&all);
        pthread_sigmask(SIG_BLOCK, &all, &old);
        std::optional<std::thread> taker;
        try {
            taker.emplace([this] { take(); });
        } catch (const std::system_error&) {
        }
        pthread_sigmask(SIG_SETMASK, &old, nullptr);
        return taker;
    }

    void take() {
        for (std::size_t k = 0;; ++k) {
            ssize_t n = 0;
            {
                std::unique_lock<std::mutex> hold(m_);
                changed_.wait(hold, [&] { return k < filled_ || done_; });
                if (k == filled_) return;  // done, and every filled buffer taken
                n = sizes_[k % kRing];
            }
            addEntries(buffers_[k % kRing].get(), n, out_);
            const std::lock_guard<std::mutex> hold(m_);
            ++taken_;
            changed_.notify_all();
        }
    }

    HostListing& out_;
    std::array<std::unique_ptr<char[]>, kRing> buffers_;
    std::array<ssize_t, kRing> sizes_{};
    std::mutex m_;
    std::condition_variable changed_;
    std::size_t filled_ = 0;  // buffers the kernel filled
    std::size_t taken_ = 0;   // buffers taken into the listing
    bool done_ = false;       // the kernel gave all (or failed)
};

}  // namespace

Result<HostListing, HostError> readHostDir(int dirFd, std::size_t dirBytes) {
    HostListing out;
    // The records are reserved at once: grown by doubling they were copied again and again.
    out.reserve(std::min(dirBytes / kDirBytesPerEntry, kMostReserved));
    const HostError failed = dirBytes >= kReadAheadFrom ? ReadAhead(out).read(dirFd) : readInTurn(dirFd, out);
    if (failed) return failed;
    return out;
}

}  // namespace msdos
