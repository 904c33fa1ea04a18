/*
 * Checks a hand-driven clock by exact sums and the real one by lower bounds.
 */
#include "msdos/clock.h"
#include "msdos_testing/manual_clock.h"

#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;

TEST(ManualClock, MovesOnlyBySleepAndAdvanceAndCountsSleeps) {
    msdos::ManualClock c;
    EXPECT_EQ(c.now(), 0ms);
    c.sleep(1500us);
    c.advance(2ms);
    c.sleep(500us);
    EXPECT_EQ(c.now(), 4ms);
    // The 2 ms advance moves now() to 4 ms but is not counted as sleep.
    EXPECT_EQ(c.slept(), 2000us);
}

TEST(SystemClock, SleepsForTheTimeAskedOnTheHostsClock) {
    msdos::SystemClock c;
    auto before = c.now();
    c.sleep(2ms);
    EXPECT_GE(c.now() - before, 2ms);
    EXPECT_GE(c.now(), before);
}

}  // namespace
