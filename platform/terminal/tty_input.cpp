#include "tty_input.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>

namespace term {

// A descriptor of -1 in the poll set is passed over by poll itself.
bool TtyInput::wait(std::chrono::milliseconds timeout, int wakeFd, int watchFd, bool* watchReady) {
    if (watchReady) *watchReady = false;
    if (lost_) return true;
    pollfd fds[3] = {{fd_, POLLIN, 0}, {wakeFd, POLLIN, 0}, {watchFd, POLLIN, 0}};
    const int n = poll(fds, 3, timeout.count() < 0 ? -1 : int(timeout.count()));
    if (n <= 0) return false;
    if (watchReady) *watchReady = (fds[2].revents & POLLIN) != 0;
    if ((fds[0].revents & (POLLHUP | POLLERR | POLLNVAL)) != 0 &&
        (fds[0].revents & POLLIN) == 0) {
        lost_ = true;
    }
    return fds[0].revents != 0;
}

// Called once a wait found the terminal readable or gone, and the terminal is this program's
// alone while it reads it, so the first read does not wait. A read shorter than the buffer took
// all that had come; after a full one a look tells whether more is there, as a further read
// would wait for it. A hang-up that leaves bytes unread shows as POLLIN | POLLHUP: the bytes are
// read first, then the end of input.
std::string TtyInput::readWaiting() {
    std::string out;
    char buf[256];
    while (!lost_) {
        const ssize_t n = read(fd_, buf, sizeof buf);
        if (n > 0) {
            out.append(buf, static_cast<std::size_t>(n));
            if (static_cast<std::size_t>(n) < sizeof buf || !wait(std::chrono::milliseconds(0))) break;
        } else if (n == 0 || errno == EIO || errno == ENXIO) {
            lost_ = true;
        } else if (errno != EINTR) {
            break;
        }
    }
    return out;
}

}  // namespace term
