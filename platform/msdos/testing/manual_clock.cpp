/*
 * Adds up microseconds in memory, so sleep() returns at once.
 */
#include "msdos_testing/manual_clock.h"

namespace msdos {

std::chrono::milliseconds ManualClock::now() {
    // Rounds down: 1999 us reads as 1 ms, while t_ keeps the rest.
    return std::chrono::duration_cast<std::chrono::milliseconds>(t_);
}

void ManualClock::sleep(std::chrono::microseconds d) {
    t_ += d;
    slept_ += d;
}

void ManualClock::advance(std::chrono::microseconds d) { t_ += d; }

}  // namespace msdos
