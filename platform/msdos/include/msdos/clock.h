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

// A clock for tests: now() moves only by sleep() and advance(); records total slept time.
class ManualClock : public Clock {
public:
    std::chrono::milliseconds now() override;
    void sleep(std::chrono::microseconds d) override;
    void advance(std::chrono::microseconds d);
    std::chrono::microseconds slept() const { return slept_; }

private:
    std::chrono::microseconds t_{0};
    std::chrono::microseconds slept_{0};
};

}  // namespace msdos
