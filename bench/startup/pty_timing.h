#pragma once
// Timing a program in the tests' pseudo-terminal: when its exit is reported, when a frame's last
// byte came, and every sample kept by name for the summary's medians.
#include <poll.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "support/pty_terminal.h"

namespace bench {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using qvtest::PtyTerminal;

constexpr auto kQuiet = 150ms;  // no output for this long: the frame is complete
constexpr auto kTimeout = 120s;

inline double seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

// The child's end as a pidfd reports it, and its peak memory; the zombie is left for
// PtyTerminal::waitExit to reap, so the harness knows the status.
class ExitWatch {
public:
    struct Exit {
        Clock::time_point at;
        long maxRssKb;
    };
    explicit ExitWatch(int pid) : pid_(pid), fd_(static_cast<int>(::syscall(SYS_pidfd_open, pid, 0))) {
        if (fd_ < 0) throw std::runtime_error("pidfd_open failed");
    }
    ~ExitWatch() { ::close(fd_); }
    ExitWatch(const ExitWatch&) = delete;
    ExitWatch& operator=(const ExitWatch&) = delete;

    Exit wait(PtyTerminal& t) const {
        const auto until = Clock::now() + kTimeout;
        pollfd p{fd_, POLLIN, 0};
        for (;;) {
            t.settle(0ms, 0ms);  // room in the pseudo-terminal for the last output
            if (::poll(&p, 1, 100) > 0) break;
            if (Clock::now() > until) throw std::runtime_error("the program did not end:\n" + t.screenText());
        }
        const auto at = Clock::now();
        // The raw waitid fills in the rusage; WNOWAIT keeps the zombie.
        siginfo_t info{};
        rusage usage{};
        if (::syscall(SYS_waitid, P_PID, pid_, &info, WEXITED | WNOWAIT, &usage) != 0)
            throw std::runtime_error("waitid failed");
        return {at, usage.ru_maxrss};
    }

private:
    int pid_;
    int fd_;
};

// Reads output until `complete` holds and the program has been quiet for kQuiet; the moment its
// last byte came.
inline Clock::time_point frameDrawn(PtyTerminal& t, const std::function<bool()>& complete) {
    std::size_t seen = t.outputBytes();
    Clock::time_point last = Clock::now();
    const bool drawn = t.waitUntil([&] {
        const auto now = Clock::now();
        if (t.outputBytes() != seen) {
            seen = t.outputBytes();
            last = now;
            return false;
        }
        return now - last >= kQuiet && complete();
    }, kTimeout);
    if (!drawn) throw std::runtime_error("no complete frame:\n" + t.screenText());
    return last;
}

inline void reap(PtyTerminal& t) {
    const std::optional<int> status = t.waitExit(kTimeout);
    if (status != 0) throw std::runtime_error("the program failed:\n" + t.screenText());
}

// The end of a process that is not our child (a player the program started), watched from
// before it may end: the moment it is gone.
class EndWatch {
public:
    explicit EndWatch(int pid) : fd_(static_cast<int>(::syscall(SYS_pidfd_open, pid, 0))) {
        if (fd_ < 0) throw std::runtime_error("pidfd_open failed");
    }
    ~EndWatch() { ::close(fd_); }
    EndWatch(const EndWatch&) = delete;
    EndWatch& operator=(const EndWatch&) = delete;
    Clock::time_point wait() const {
        pollfd p{fd_, POLLIN, 0};
        if (::poll(&p, 1, static_cast<int>(std::chrono::milliseconds(kTimeout).count())) != 1)
            throw std::runtime_error("the player did not end");
        return Clock::now();
    }

private:
    int fd_;
};

// Every sample of the run, by name, for the summary's medians.
inline std::map<std::string, std::vector<double>>& samples() {
    static std::map<std::string, std::vector<double>> s;
    return s;
}

inline std::optional<double> median(const std::string& name) {
    auto it = samples().find(name);
    if (it == samples().end() || it->second.empty()) return std::nullopt;
    std::vector<double> v = it->second;
    std::sort(v.begin(), v.end());
    const std::size_t mid = v.size() / 2;
    return v.size() % 2 == 1 ? v[mid] : (v[mid - 1] + v[mid]) / 2;
}

}  // namespace bench
