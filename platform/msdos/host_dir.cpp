#include "host_dir.h"

#include <dirent.h>

#include <cerrno>
#include <cstring>
#include <memory>

#include "host_name.h"

namespace msdos {

namespace {

constexpr std::size_t kBufferSize = 256 * 1024;

bool dotOrDotDot(const char* name) { return name[0] == '.' && (name[1] == 0 || (name[1] == '.' && name[2] == 0)); }

}  // namespace

int readHostDir(int dirFd, std::vector<HostEntry>& out) {
    auto buf = std::make_unique<char[]>(kBufferSize);
    while (true) {
        ssize_t n = getdents64(dirFd, buf.get(), kBufferSize);
        if (n < 0) return errno;
        if (n == 0) return 0;
        for (ssize_t off = 0; off < n;) {
            auto* d = reinterpret_cast<const dirent64*>(buf.get() + off);
            off += d->d_reclen;
            if (dotOrDotDot(d->d_name)) continue;
            std::string host(d->d_name, std::strlen(d->d_name));
            std::string dos = dosNameOf(host);
            out.push_back(HostEntry{std::move(host), std::move(dos), d->d_type});
        }
    }
}

}  // namespace msdos
