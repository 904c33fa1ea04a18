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

    // Waits until the terminal has bytes or wakeFd (-1: none) is readable, at most timeout
    // (negative: no limit). True when the terminal has bytes.
    bool wait(std::chrono::milliseconds timeout, int wakeFd = -1) const;

    // Every byte that has come, without waiting.
    std::string readWaiting() const;

private:
    int fd_;
};

}  // namespace term
