#pragma once
// A clock for tests: now() moves only by sleep() and advance(), so what waits on time (a
// double-click, a held button's repeats, a delay) is decided by the test, never by the machine's
// load. It records the total time slept.
#include <chrono>

#include "msdos/clock.h"

namespace msdos {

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
