/*
 * The constructor saves the terminal's mode and changes a copy; the destructor puts the saved one
 * back only if that change succeeded.
 */
#include "noncanonical_mode.h"

namespace term {

NonCanonicalMode::NonCanonicalMode(int fd, bool signalKeys) : fd_(fd) {
    if (tcgetattr(fd_, &saved_) != 0) return;
    termios t = saved_;
    t.c_lflag &= static_cast<tcflag_t>(~(ICANON | ECHO));
    if (!signalKeys) t.c_lflag &= static_cast<tcflag_t>(~ISIG);
    // With both zero, a read returns at once.
    t.c_cc[VMIN] = 0;
    t.c_cc[VTIME] = 0;
    changed_ = tcsetattr(fd_, TCSANOW, &t) == 0;
}

NonCanonicalMode::~NonCanonicalMode() {
    if (changed_) tcsetattr(fd_, TCSANOW, &saved_);
}

}  // namespace term
