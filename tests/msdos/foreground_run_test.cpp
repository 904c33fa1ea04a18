// Running a host program in the foreground: what the outcome says when it ran, and when it could
// not be started at all.
#include "msdos/foreground_run.h"

#include <gtest/gtest.h>
#include <signal.h>

#include <string>

#include "temp_tree.h"

namespace {

using msdostest::TempTree;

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

// A player that stops itself below the shell that started it (the shell forks it, and is not
// told of its stops) is continued as the shell itself would be.
TEST(ForegroundRun, AProcessThatStopsItselfBelowTheChildGoesOn) {
    const TempTree tree;
    const std::string went = tree.path("went").string();
    // The ": " after it keeps the shell from running the inner one in its own place.
    const auto out = msdos::runInForeground(
        {"/bin/sh", "-c", "sh -c 'kill -STOP $$; echo went > \"$1\"' sh \"$1\"; :", "sh", went},
        msdos::currentEnvironment());
    EXPECT_FALSE(out.failed()) << out.reason;
    EXPECT_EQ(out.exitStatus, 0);
    EXPECT_EQ(tree.read("went"), "went\n");
}

// One that stops again as soon as it is continued would stop for ever: its group is ended.
TEST(ForegroundRun, AProcessBelowTheChildThatStopsAgainAtOnceIsEnded) {
    const TempTree tree;
    const std::string pidFile = tree.path("pid").string();
    const auto out = msdos::runInForeground(
        {"/bin/sh", "-c", "sh -c 'echo $$ > \"$1\"; while :; do kill -STOP $$; done' sh \"$1\"; :", "sh", pidFile},
        msdos::currentEnvironment());
    EXPECT_TRUE(out.ended);
    EXPECT_TRUE(out.failed());
    EXPECT_NE(out.reason.find("stopped itself again as soon as it was continued"), std::string::npos) << out.reason;
    const int pid = std::stoi(tree.read("pid"));
    EXPECT_NE(kill(pid, 0), 0) << "the stopping process is still there";
}

}  // namespace
