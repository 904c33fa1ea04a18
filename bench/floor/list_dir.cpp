// The floor for a program that starts and lists a directory: exec, one getdents64 pass over the
// directory, the count of its entries ("." and ".." left out) printed, exit. Nothing a real
// listing needs beyond that.
#include <dirent.h>
#include <fcntl.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cstdio>

int main(int argc, char** argv) {
    const int fd = ::open(argc > 1 ? argv[1] : ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        std::perror("open");
        return 1;
    }
    long entries = 0;
    alignas(8) static char buf[1 << 16];
    for (long n; (n = ::syscall(SYS_getdents64, fd, buf, sizeof buf)) > 0;) {
        for (long at = 0; at < n;) {
            const auto* d = reinterpret_cast<const dirent64*>(buf + at);
            const bool dots = d->d_name[0] == '.' && (d->d_name[1] == 0 || (d->d_name[1] == '.' && d->d_name[2] == 0));
            if (!dots) ++entries;
            at += d->d_reclen;
        }
    }
    ::close(fd);
    std::printf("%ld entries\n", entries);
    return 0;
}
