#include "msdos/clock.h"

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
    EXPECT_EQ(c.slept(), 2000us);
}

TEST(Clock, AnInstalledClockServesUntilItIsRemoved) {
    auto manual = std::make_unique<msdos::ManualClock>();
    auto* m = manual.get();
    msdos::installClock(std::move(manual));
    msdos::clock().sleep(3s);
    EXPECT_EQ(&msdos::clock(), m);
    EXPECT_EQ(m->slept(), 3s);
    msdos::installClock(nullptr);
    EXPECT_NE(dynamic_cast<msdos::ManualClock*>(&msdos::clock()), m);
    auto before = msdos::clock().now();
    msdos::clock().sleep(2ms);
    EXPECT_GE(msdos::clock().now() - before, 2ms);
}

}  // namespace
