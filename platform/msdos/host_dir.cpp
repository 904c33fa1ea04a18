#include "msdos/host_dir.h"

#include <dirent.h>

#include <cerrno>
#include <cstring>
#include <memory>

#include "msdos/host_name.h"

namespace msdos {

namespace {

constexpr std::size_t kBufferSize = 256 * 1024;

bool dotOrDotDot(const char* name) { return name[0] == '.' && (name[1] == 0 || (name[1] == '.' && name[2] == 0)); }

}  // namespace

void HostListing::add(std::string_view hostName, unsigned char type) {
    const std::optional<std::string> dos = dosNameIfOther(hostName);
    store(hostName, dos ? std::string_view(*dos) : std::string_view(), type);
}

void HostListing::store(std::string_view hostName, std::string_view dosName, unsigned char type) {
    records_.push_back(Record{static_cast<std::uint32_t>(text_.size()), static_cast<std::uint16_t>(hostName.size()),
                              static_cast<std::uint16_t>(dosName.size()), type});
    text_.append(hostName);
    text_.push_back('\0');
    text_.append(dosName);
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

void HostListing::shrinkToFit() {
    text_.shrink_to_fit();
    records_.shrink_to_fit();
}

int readHostDir(int dirFd, HostListing& out) {
    auto buf = std::make_unique<char[]>(kBufferSize);
    while (true) {
        ssize_t n = getdents64(dirFd, buf.get(), kBufferSize);
        if (n < 0) return errno;
        if (n == 0) {
            out.shrinkToFit();
            return 0;
        }
        for (ssize_t off = 0; off < n;) {
            auto* d = reinterpret_cast<const dirent64*>(buf.get() + off);
            off += d->d_reclen;
            if (dotOrDotDot(d->d_name)) continue;
            out.add(std::string_view(d->d_name, std::strlen(d->d_name)), d->d_type);
        }
    }
}

}  // namespace msdos
