#pragma once
// The terminal's input side, read directly rather than through curses so that every byte goes
// through the tested decoder.
#include <chrono>
#include <string>

namespace term {

class TtyInput {
public:
    explicit TtyInput(int fd) : fd_(fd) {}
    int fd() const { return fd_; }

    // Waits until the terminal has bytes (or is gone) or wakeFd (-1: none) is readable, at most
    // timeout (negative: no limit). True when the terminal has bytes or is gone.
    // watchFd (-1: none) is waited on too; watchReady tells whether it is readable.
    bool wait(std::chrono::milliseconds timeout, int wakeFd = -1, int watchFd = -1, bool* watchReady = nullptr);

    // Every byte that has come, once wait has found some (or the terminal gone).
    std::string readWaiting();

    // The terminal went away: end of input, a hang-up or an error (EIO, ENXIO). It never comes
    // back, so a reader that goes on would only spin.
    bool lost() const { return lost_; }

private:
    int fd_;
    bool lost_ = false;
};

}  // namespace term
