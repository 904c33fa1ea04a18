#pragma once
// Time for the program and the toolkit: a monotonic clock and a sleep. The program makes one
// host clock and hands it to what needs time; a test hands a manual one instead.
#include <chrono>

namespace msdos {

class Clock {
public:
    virtual ~Clock() = default;
    virtual std::chrono::milliseconds now() = 0;
    virtual void sleep(std::chrono::microseconds d) = 0;
};

// The host's monotonic clock; sleep() really sleeps (resumed after a signal).
class SystemClock : public Clock {
public:
    std::chrono::milliseconds now() override;
    void sleep(std::chrono::microseconds d) override;
};

}  // namespace msdos
