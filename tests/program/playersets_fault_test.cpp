// Failures of DULVO.CFG end the program with one line naming the file and the reason, and leave
// no record half-written.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "DULVO1/playersets/player_sets.h"
#include "forms/Dulvo1.h"
#include "forms/Err_1.h"
#include "msdos/env_guard.h"
#include "support/faulty_host.h"
#include "playersets_support.h"

namespace {

using qvtest::ProgramWorld;
using Call = qvtest::FaultyHost::Call;

std::string reason(int err) { return std::strerror(err); }

const std::vector<qv::PlayerSet> kSets{ProgramWorld::playerSet("Two", "P2", "*.2", "", "", 1),
                                       ProgramWorld::playerSet("One", "P1", "*.1")};

// A write refused at once, and one that fails half-way through the record. (A disk without room
// is reported instead: playersets_replaced_test.cpp.)
TEST(PlayerSetsFaults, AFailedWriteWhileSavingEndsTheProgramAndKeepsTheRecordWhole) {
    for (auto op : {Call::Write, Call::TornWrite}) {
        for (int err : {EIO}) {
            for (bool asNew : {false, true}) {
                ProgramWorld w;
                w.writeConfig(kSets);
                w.start();
                const std::string before = w.configBytes();
                qvtest::FaultyHost host;
                host.fail(op, err);
                const std::string message =
                    qvtest::fatalMessage([&] { qvtest::saveAs({"NEW", "*.N", "-n", "Changed", " 1", ""}, asNew); });
                EXPECT_EQ(message, "cannot write " + w.configPath().string() + ": " + reason(err)) << asNew;
                EXPECT_EQ(w.configBytes(), before) << asNew;
            }
        }
    }
}

// A load after every player run reads the sets: one read, however many the file holds, each set
// as it was written, the short last record with its missing bytes as a record read alone gets.
TEST(PlayerSetsFaults, TheSetsAreReadInOneReadWhateverTheirNumber) {
    std::vector<qv::PlayerSet> many;
    for (int k = 0; k < 500; ++k) many.push_back(ProgramWorld::playerSet("Set" + std::to_string(k), "P", "*.M"));
    ProgramWorld w;
    w.writeConfig(many);
    std::ofstream(w.configPath(), std::ios::app | std::ios::binary) << std::string(60, 'Z');
    qvtest::FaultyHost host;
    w.start();
    EXPECT_EQ(host.reads(), 1);
    ASSERT_EQ(qv::State.SetCount, 501);
    EXPECT_EQ(qv::State.PlayerSets[0].setName(), "Set0");
    const qv::PlayerSet& torn = qv::State.PlayerSets[500];
    EXPECT_EQ(torn.program(), std::string(20, 'Z'));
    EXPECT_EQ(torn.setName(), std::string(12, 'Z'));
    EXPECT_EQ(torn.startupDir(), "");
    EXPECT_EQ(torn.isDefault(), 0);
}

TEST(PlayerSetsFaults, AFailedWriteOnFirstRunLeavesNoRecord) {
    ProgramWorld w;
    qvtest::FaultyHost host;
    host.fail(Call::Write, ENOSPC);
    EXPECT_EQ(qvtest::fatalMessage([&] { w.start(); }), "cannot write " + w.configPath().string() + ": " + reason(ENOSPC));
    EXPECT_EQ(w.configBytes(), "");
}

TEST(PlayerSetsFaults, AProgramDirectoryThatRefusesTheFileEndsTheFirstRun) {
    for (int err : {EACCES, EROFS}) {
        ProgramWorld w;
        qvtest::FaultyHost host;
        host.fail(Call::Open, err);
        EXPECT_EQ(qvtest::fatalMessage([&] { w.start(); }), "cannot create " + w.configPath().string() + ": " + reason(err));
        EXPECT_FALSE(w.configExists());
    }
}

TEST(PlayerSetsFaults, AnExistingFileThatCannotBeOpenedOrReadEndsTheProgram) {
    const struct {
        Call op;
        int err;
        const char* verb;
        int times;  // an existing file refused for writing is opened again for reading
    } cases[] = {{Call::Open, EACCES, "open", 2}, {Call::Read, EIO, "read", 1}};
    for (const auto& c : cases) {
        ProgramWorld w;
        w.writeConfig(kSets);
        const std::string before = w.configBytes();
        qvtest::FaultyHost host;
        host.fail(c.op, c.err, c.times);
        EXPECT_EQ(qvtest::fatalMessage([&] { w.start(); }),
                  std::string("cannot ") + c.verb + " " + w.configPath().string() + ": " + reason(c.err));
        EXPECT_EQ(w.configBytes(), before);
    }
}

// Root writes into a read-only directory regardless, so this one needs an ordinary user.
TEST(PlayerSetsFaults, AReallyReadOnlyProgramDirectoryEndsTheFirstRun) {
    if (geteuid() == 0) GTEST_SKIP() << "root ignores the missing write permission";
    ProgramWorld w;
    const std::string dir = w.hostPath("QV").string();
    // The per-user place is refused too: it would be made inside the same directory.
    msdostest::EnvGuard env;
    env.set("XDG_CONFIG_HOME", dir + "/cfg");
    ASSERT_EQ(chmod(dir.c_str(), 0555), 0);
    const std::string message = qvtest::fatalMessage([&] { w.start(); });
    chmod(dir.c_str(), 0755);
    EXPECT_EQ(message, "DULVO.CFG can be kept neither beside the program (" + dir +
                           "/DULVO.CFG: the directory is not writable: " + reason(EACCES) + ") nor per user (" + dir +
                           "/cfg/quorvane/DULVO.CFG: the directory cannot be made: " + reason(EACCES) + ")");
    EXPECT_FALSE(w.configExists());
}

// A DULVO.CFG the user may read but not write: the program starts and works; a save says that
// the file cannot be written, by its Linux path, and changes nothing.
TEST(PlayerSetsFaults, AFileThatMayNotBeWrittenIsReadAndASaveSaysSoAndChangesNothing) {
    for (bool asNew : {false, true}) {
        ProgramWorld w;
        w.writeConfig(kSets);
        const std::string before = w.configBytes();
        qvtest::FaultyHost host;
        host.fail(Call::Open, EACCES);  // as the open for writing is answered
        w.start();
        EXPECT_EQ(qv::Dulvo1::cmb1().listCount(), 2);
        EXPECT_EQ(w.caption(qv::Dulvo1::lblOptns, 3), "Two");
        std::string shown;
        w.backend().onIdle = [&] {
            if (!w.loaded("Err_1") || !shown.empty()) return;
            shown = w.caption(qv::Err_1::LblErrHead) + " / " + w.caption(qv::Err_1::LblErr_1);
            w.press(tk::Key::Enter);
        };
        qvtest::saveAs({"NEW", "*.N", "-n", "Changed", " 1", ""}, asNew);
        qv::ApplyPlayerSet();  // as the Setup command does after the save
        w.backend().onIdle = nullptr;
        EXPECT_EQ(shown, "Player Set Not Saved / " + w.configPath().string() + " cannot be written, so nothing was changed.");
        EXPECT_EQ(w.configBytes(), before);
        EXPECT_EQ(qv::State.SetCount, 2);
        EXPECT_EQ(w.caption(qv::Dulvo1::lblOptns, 3), "Two") << asNew;
        EXPECT_EQ(qv::Dulvo1::cmb1().listIndex(), 1) << asNew;
    }
}

// The same with the file's own mode, for an ordinary user (root may write it regardless).
TEST(PlayerSetsFaults, AReallyReadOnlyFileIsReadAndTheProgramStarts) {
    if (geteuid() == 0) GTEST_SKIP() << "root ignores the missing write permission";
    ProgramWorld w;
    w.writeConfig(kSets);
    const std::string path = w.configPath().string();
    ASSERT_EQ(chmod(path.c_str(), 0444), 0);
    w.start();
    EXPECT_EQ(qv::Dulvo1::cmb1().listCount(), 2);
    EXPECT_FALSE(qv::ConfigWritable());
    chmod(path.c_str(), 0644);
}

}  // namespace

namespace {

using qvtest::ProgramWorld;

// Another copy of the program shares DULVO.CFG: here its writes are made straight into the file
// between this copy's load and its save.
class SharedConfig : public testing::Test {
protected:
    void SetUp() override {
        w.writeConfig({ProgramWorld::playerSet("Two", "P2", "*.2", "", "", 1), ProgramWorld::playerSet("One", "P1", "*.1")});
        w.start();
    }
    // What the other copy writes: a set into record k (k = count + 1 appends).
    void otherCopyWrites(std::size_t k, const std::string& name) {
        std::string bytes = w.configBytes();
        bytes.resize(std::max(bytes.size(), k * qv::PlayerSet::kSize), ' ');
        bytes.replace((k - 1) * qv::PlayerSet::kSize, qv::PlayerSet::kSize,
                      qvtest::recordBytes(ProgramWorld::playerSet(name, "OTHER", "*.O")));
        w.touch("QV/DULVO.CFG", bytes);
    }
    std::vector<std::string> namesInFile() {
        std::vector<std::string> names;
        const std::string bytes = w.configBytes();
        for (std::size_t at = 0; at + qv::PlayerSet::kSize <= bytes.size(); at += qv::PlayerSet::kSize) {
            qv::PlayerSet set;
            std::copy_n(bytes.begin() + static_cast<std::ptrdiff_t>(at), qv::PlayerSet::kSize, set.bytes.begin());
            names.push_back(set.setName());
        }
        return names;
    }
    std::vector<std::string> listedSets() {
        std::vector<std::string> names;
        for (int i = 0; i < qv::Dulvo1::cmb1().listCount(); ++i) names.push_back(qv::Dulvo1::cmb1().item(i));
        return names;
    }

    ProgramWorld w;
};

TEST_F(SharedConfig, ANewSetGoesAfterTheOtherCopysNewSetAndTheListShowsBoth) {
    otherCopyWrites(3, "Theirs");
    qvtest::saveAs({"MINE", "*.M", "", "Mine", " 0", ""}, true);
    qv::ApplyPlayerSet();
    EXPECT_EQ(namesInFile(), (std::vector<std::string>{"Two", "One", "Theirs", "Mine"}));
    EXPECT_EQ(listedSets(), (std::vector<std::string>{"Mine", "One", "Theirs", "Two"}));
    EXPECT_EQ(qvtest::slot(w, 3), "Mine");
}

TEST_F(SharedConfig, AnEditedSetGoesIntoItsOwnRecordOnlyAndTheOtherCopysChangeIsListed) {
    otherCopyWrites(2, "Renamed");  // the other copy edited One
    qvtest::saveAs({"P2", "*.2", "", "Two edited", " 1", ""}, false);
    qv::ApplyPlayerSet();
    EXPECT_EQ(namesInFile(), (std::vector<std::string>{"Two edited", "Renamed"}));
    EXPECT_EQ(listedSets(), (std::vector<std::string>{"Renamed", "Two edited"}));
    EXPECT_EQ(qvtest::slot(w, 3), "Two edited");
}

}  // namespace
