#pragma once
// What the limit programs share: the terminal put in raw mode on the alternate screen, as the
// program puts it, and one frame's bytes written in one write, as the program's painter writes a
// whole frame. The frame is the program's own main window, painted for the same terminal by the
// benchmark that starts the limit program, read from a file before anything is timed.
#include <termios.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

namespace limit {

inline std::string readFrame(const char* path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline bool writeAll(std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(STDOUT_FILENO, bytes.data(), bytes.size());
        if (n <= 0) return false;
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

// Raw keys and the alternate screen for as long as it lives.
class RawScreen {
public:
    RawScreen() {
        ::tcgetattr(STDIN_FILENO, &saved_);
        termios raw = saved_;
        ::cfmakeraw(&raw);
        ::tcsetattr(STDIN_FILENO, TCSANOW, &raw);
        writeAll("\x1b[?1049h");
    }
    ~RawScreen() {
        writeAll("\x1b[?1049l");
        ::tcsetattr(STDIN_FILENO, TCSANOW, &saved_);
    }
    RawScreen(const RawScreen&) = delete;
    RawScreen& operator=(const RawScreen&) = delete;

    // The next key typed, or -1 at the end of input.
    static int key() {
        unsigned char c = 0;
        return ::read(STDIN_FILENO, &c, 1) == 1 ? c : -1;
    }

private:
    termios saved_{};
};

}  // namespace limit
