// The least a program must do to be back from a player: at each "p" the screen is cleared (the
// player gets a clean one), the player line is run through `sh -c` and waited for, and the whole
// frame is written again in one write, since the player had the terminal. "q" ends it.
//   return_limit FRAMEFILE PLAYER FILE   (runs: sh -c 'PLAYER "$1"' sh FILE)
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <string>

#include "frame_io.h"

namespace {

bool runPlayer(const std::string& line, const char* file) {
    const pid_t pid = ::fork();
    if (pid < 0) return false;
    if (pid == 0) {
        ::execl("/bin/sh", "sh", "-c", line.c_str(), "sh", file, static_cast<char*>(nullptr));
        ::_exit(127);
    }
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0)
        if (errno != EINTR) return false;
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: return_limit FRAMEFILE PLAYER FILE\n");
        return 2;
    }
    const std::string line = std::string(argv[2]) + " \"$1\"";
    const std::string frame = limit::readFrame(argv[1]);
    if (frame.empty()) return 1;
    limit::RawScreen screen;
    limit::writeAll(frame);
    for (int k; (k = limit::RawScreen::key()) != -1 && k != 'q';) {
        if (k != 'p') continue;
        if (!limit::writeAll("\x1b[H\x1b[2J") || !runPlayer(line, argv[3]) || !limit::writeAll(frame)) return 1;
    }
    return 0;
}
