/*
 * Reads a steady clock, which changes to the system's time don't move, and sleeps out the whole
 * duration, resuming with what is left after a signal.
 */
#include "msdos/clock.h"

#include <cerrno>
#include <ctime>

namespace msdos {

std::chrono::milliseconds SystemClock::now() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch());
}

void SystemClock::sleep(std::chrono::microseconds d) {
    if (d.count() <= 0) return;
    timespec left{static_cast<time_t>(d.count() / 1000000), static_cast<long>(d.count() % 1000000) * 1000};
    while (nanosleep(&left, &left) != 0 && errno == EINTR) {
    }
}

}  // namespace msdos
