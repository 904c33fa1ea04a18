#include "terminal/tty_input.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>

namespace term {

bool TtyInput::wait(std::chrono::milliseconds timeout, int wakeFd) const {
    pollfd fds[2] = {{fd_, POLLIN, 0}, {wakeFd, POLLIN, 0}};
    const int n = poll(fds, wakeFd >= 0 ? 2 : 1, timeout.count() < 0 ? -1 : int(timeout.count()));
    return n > 0 && (fds[0].revents & POLLIN) != 0;
}

std::string TtyInput::readWaiting() const {
    std::string out;
    char buf[256];
    while (wait(std::chrono::milliseconds(0))) {
        const ssize_t n = read(fd_, buf, sizeof buf);
        if (n > 0) {
            out.append(buf, static_cast<std::size_t>(n));
        } else if (n == 0 || errno != EINTR) {
            break;
        }
    }
    return out;
}

}  // namespace term
