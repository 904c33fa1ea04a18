// Running a host program in the foreground: what the outcome says when it ran, and when it could
// not be started at all.
#include "msdos/foreground_run.h"

#include <gtest/gtest.h>

namespace {

TEST(ForegroundRun, AProgramThatRanGivesItsExitStatus) {
    const auto out = msdos::runInForeground({"/bin/sh", "-c", "exit 3"}, msdos::currentEnvironment());
    EXPECT_TRUE(out.started);
    EXPECT_EQ(out.exitStatus, 3);
    EXPECT_FALSE(out.failed());
}

TEST(ForegroundRun, AProgramThatCannotBeStartedIsNamedWithTheHostsReason) {
    const auto out = msdos::runInForeground({"/nonexistent/player"}, msdos::currentEnvironment());
    EXPECT_FALSE(out.started);
    EXPECT_EQ(out.reason, "/nonexistent/player: No such file or directory");
    EXPECT_EQ(out.exitStatus, std::nullopt);
    EXPECT_TRUE(out.failed());
}

}  // namespace
