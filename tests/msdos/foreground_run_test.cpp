// Running a host program in the foreground: what the outcome says when it ran, and when it could
// not be started at all.
#include "msdos/foreground_run.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>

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

// Gone, or ended and waiting for its new parent to collect it (its own parent went first).
bool gone(int pid) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    const std::size_t close = text.rfind(')');
    return !stat || close == std::string::npos || text.compare(close + 2, 1, "Z") == 0;
}

bool goneWithin5s(int pid) {
    for (int i = 0; i < 500 && !gone(pid); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    return gone(pid);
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
    EXPECT_TRUE(goneWithin5s(pid)) << "the stopping process is still there";
}

}  // namespace
