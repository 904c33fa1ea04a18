#pragma once
// For its lifetime, the terminal delivers keys one by one without echo (non-canonical, VMIN 0),
// then goes back to the mode it was in. Used to look at the keyboard while the terminal is in
// the shell's line mode, between two child processes. Without signal keys, Ctrl+C and Ctrl+Z
// come as keys too, for a wait that any key ends.
#include <termios.h>

namespace term {

class NonCanonicalMode {
public:
    explicit NonCanonicalMode(int fd, bool signalKeys = true);
    ~NonCanonicalMode();
    NonCanonicalMode(const NonCanonicalMode&) = delete;
    NonCanonicalMode& operator=(const NonCanonicalMode&) = delete;

private:
    int fd_;
    bool changed_ = false;
    termios saved_{};
};

}  // namespace term
