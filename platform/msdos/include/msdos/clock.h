#pragma once
// Time for the program and the toolkit: a monotonic clock and a sleep that tests replace.
#include <chrono>
#include <memory>

namespace msdos {

class Clock {
public:
    virtual ~Clock() = default;
    virtual std::chrono::milliseconds now() = 0;
    virtual void sleep(std::chrono::microseconds d) = 0;
};

Clock& clock();
void installClock(std::unique_ptr<Clock> c);  // nullptr: back to the real clock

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
