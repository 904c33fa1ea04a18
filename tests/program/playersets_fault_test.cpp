// Failures of DULVO.CFG end the program with one line naming the file and the reason, and leave
// no record half-written.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

#include "DULVO1/playersets/player_sets.h"
#include "support/faulty_host.h"
#include "playersets_support.h"

namespace {

using qvtest::ProgramWorld;
using Call = qvtest::FaultyHost::Call;

const std::string kFile = "C:\\QV\\DULVO.CFG";

std::string reason(int err) { return std::strerror(err); }

const std::vector<qv::PlayerSet> kSets{ProgramWorld::playerSet("Two", "P2", "*.2", "", "", 1),
                                       ProgramWorld::playerSet("One", "P1", "*.1")};

// A write refused at once, and one that fails half-way through the record.
TEST(PlayerSetsFaults, AFailedWriteWhileSavingEndsTheProgramAndKeepsTheRecordWhole) {
    for (auto op : {Call::Write, Call::TornWrite}) {
        for (int err : {ENOSPC, EIO}) {
            for (bool asNew : {false, true}) {
                ProgramWorld w;
                w.writeConfig(kSets);
                w.start();
                const std::string before = w.configBytes();
                qvtest::FaultyHost host;
                host.fail(op, err);
                const std::string message =
                    qvtest::fatalMessage([&] { qvtest::saveAs({"NEW", "*.N", "-n", "Changed", " 1", ""}, asNew); });
                EXPECT_EQ(message, "cannot write " + kFile + ": " + reason(err)) << asNew;
                EXPECT_EQ(w.configBytes(), before) << asNew;
            }
        }
    }
}

TEST(PlayerSetsFaults, AFailedWriteOnFirstRunLeavesNoRecord) {
    ProgramWorld w;
    qvtest::FaultyHost host;
    host.fail(Call::Write, ENOSPC);
    EXPECT_EQ(qvtest::fatalMessage([&] { w.start(); }), "cannot write " + kFile + ": " + reason(ENOSPC));
    EXPECT_EQ(w.configBytes(), "");
}

TEST(PlayerSetsFaults, AProgramDirectoryThatRefusesTheFileEndsTheFirstRun) {
    for (int err : {EACCES, EROFS}) {
        ProgramWorld w;
        qvtest::FaultyHost host;
        host.fail(Call::Open, err);
        EXPECT_EQ(qvtest::fatalMessage([&] { w.start(); }), "cannot create " + kFile + ": " + reason(err));
        EXPECT_FALSE(w.configExists());
    }
}

TEST(PlayerSetsFaults, AnExistingFileThatCannotBeOpenedOrReadEndsTheProgram) {
    const struct {
        Call op;
        int err;
        const char* verb;
    } cases[] = {{Call::Open, EACCES, "open"}, {Call::Read, EIO, "read"}};
    for (const auto& c : cases) {
        ProgramWorld w;
        w.writeConfig(kSets);
        const std::string before = w.configBytes();
        qvtest::FaultyHost host;
        host.fail(c.op, c.err);
        EXPECT_EQ(qvtest::fatalMessage([&] { w.start(); }),
                  std::string("cannot ") + c.verb + " " + kFile + ": " + reason(c.err));
        EXPECT_EQ(w.configBytes(), before);
    }
}

// Root writes into a read-only directory regardless, so this one needs an ordinary user.
TEST(PlayerSetsFaults, AReallyReadOnlyProgramDirectoryEndsTheFirstRun) {
    if (geteuid() == 0) GTEST_SKIP() << "root ignores the missing write permission";
    ProgramWorld w;
    const std::string dir = w.hostPath("QV").string();
    ASSERT_EQ(chmod(dir.c_str(), 0555), 0);
    const std::string message = qvtest::fatalMessage([&] { w.start(); });
    chmod(dir.c_str(), 0755);
    EXPECT_EQ(message, "cannot create " + kFile + ": " + reason(EACCES));
    EXPECT_FALSE(w.configExists());
}

TEST(PlayerSetsFaults, AReallyReadOnlyFileEndsTheProgram) {
    if (geteuid() == 0) GTEST_SKIP() << "root ignores the missing write permission";
    ProgramWorld w;
    w.writeConfig(kSets);
    const std::string path = w.configPath().string();
    ASSERT_EQ(chmod(path.c_str(), 0444), 0);
    EXPECT_EQ(qvtest::fatalMessage([&] { w.start(); }), "cannot open " + kFile + ": " + reason(EACCES));
    chmod(path.c_str(), 0644);
}

}  // namespace
