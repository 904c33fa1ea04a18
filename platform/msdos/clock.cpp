#include "msdos/clock.h"

#include <cerrno>
#include <ctime>

namespace msdos {

namespace {

// The host's monotonic clock; sleep() really sleeps (nanosleep, resumed after a signal).
class RealClock : public Clock {
public:
    std::chrono::milliseconds now() override {
        return std::chrono::duration_cast<std::chrono::milliseconds>(
            std::chrono::steady_clock::now().time_since_epoch());
    }

    void sleep(std::chrono::microseconds d) override {
        if (d.count() <= 0) return;
        timespec left{static_cast<time_t>(d.count() / 1000000), static_cast<long>(d.count() % 1000000) * 1000};
        while (nanosleep(&left, &left) != 0 && errno == EINTR) {
        }
    }
};

std::unique_ptr<Clock>& installed() {
    static std::unique_ptr<Clock> c;
    return c;
}

}  // namespace

Clock& clock() {
    static RealClock real;
    auto& c = installed();
    return c ? *c : real;
}

void installClock(std::unique_ptr<Clock> c) { installed() = std::move(c); }

}  // namespace msdos
