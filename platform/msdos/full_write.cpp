/*
 * Writes a whole text to a descriptor despite short writes and interruptions; after false, part of
 * it may already be out.
 */
#include "msdos/full_write.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>

namespace msdos {

bool writeFully(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n > 0) {
            bytes.remove_prefix(static_cast<std::size_t>(n));
            continue;
        }
        if (n < 0 && errno == EINTR) continue;
        if (n == 0 || (errno != EAGAIN && errno != EWOULDBLOCK)) return false;
        pollfd room{fd, POLLOUT, 0};
        // Waits without limit for room; on EINTR revents is still 0, so the loop tries the write
        // again.
        if (poll(&room, 1, -1) < 0 && errno != EINTR) return false;
        if ((room.revents & (POLLERR | POLLHUP | POLLNVAL)) != 0) return false;
    }
    return true;
}

bool writeLine(int fd, std::string_view text) { return writeFully(fd, text) && writeFully(fd, "\n"); }

}  // namespace msdos
