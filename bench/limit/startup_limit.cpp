// The least a program must do to start in a directory and show it: one getdents64 pass over the
// directory keeping every name, the names sorted as the lists sort them (upper case first, then
// the bytes), and one frame written in one write; then it waits for "q". What it does not do (the
// per-name DOS form, the kept listings, the windows) is what the program's own time is weighed
// against.
//   startup_limit DIR FRAMEFILE
#include <dirent.h>
#include <fcntl.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <string_view>
#include <vector>

#include "frame_io.h"

namespace {

bool dots(const char* n) { return n[0] == '.' && (n[1] == 0 || (n[1] == '.' && n[2] == 0)); }

unsigned char upper(unsigned char c) { return c >= 'a' && c <= 'z' ? static_cast<unsigned char>(c - 32) : c; }

// The names of the directory in one block, each followed by its upper-case form, and where each
// starts: the sort compares the upper-case forms with memcmp, then the names' own bytes.
struct Names {
    std::vector<char> bytes;
    std::vector<std::uint32_t> starts, lengths;
    std::string_view name(std::uint32_t k) const { return {bytes.data() + starts[k], lengths[k]}; }
    std::string_view upper(std::uint32_t k) const { return {bytes.data() + starts[k] + lengths[k], lengths[k]}; }
    bool before(std::uint32_t a, std::uint32_t b) const {
        const int c = upper(a).compare(upper(b));
        return c != 0 ? c < 0 : name(a) < name(b);
    }
};

bool readNames(const char* dir, Names& names) {
    const int fd = ::open(dir, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    alignas(8) static char buf[1 << 16];
    for (long n; (n = ::syscall(SYS_getdents64, fd, buf, sizeof buf)) > 0;) {
        for (long at = 0; at < n;) {
            const auto* d = reinterpret_cast<const dirent64*>(buf + at);
            if (!dots(d->d_name)) {
                const std::size_t length = std::char_traits<char>::length(d->d_name);
                names.starts.push_back(static_cast<std::uint32_t>(names.bytes.size()));
                names.lengths.push_back(static_cast<std::uint32_t>(length));
                names.bytes.insert(names.bytes.end(), d->d_name, d->d_name + length);
                for (std::size_t i = 0; i < length; ++i) names.bytes.push_back(static_cast<char>(upper(static_cast<unsigned char>(d->d_name[i]))));
            }
            at += d->d_reclen;
        }
    }
    ::close(fd);
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: startup_limit DIR FRAMEFILE\n");
        return 2;
    }
    Names names;
    if (!readNames(argv[1], names)) return 1;
    std::vector<std::uint32_t> order(names.starts.size());
    for (std::uint32_t k = 0; k < order.size(); ++k) order[k] = k;
    std::sort(order.begin(), order.end(), [&](std::uint32_t a, std::uint32_t b) { return names.before(a, b); });
    const std::string frame = limit::readFrame(argv[2]);
    if (frame.empty()) return 1;
    limit::RawScreen screen;
    limit::writeAll(frame);
    for (int k; (k = limit::RawScreen::key()) != -1 && k != 'q';) {
    }
    return order.empty() ? 1 : 0;
}
