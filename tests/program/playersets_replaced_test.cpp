// DULVO.CFG changed behind the program's back: replaced by rename, deleted, or shared with
// another copy of the program that adds sets; and a save that finds no room on the disk.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "DULVO1/playersets/player_sets.h"
#include "GLOBAL/state.h"
#include "forms/Dulvo1.h"
#include "forms/Err_1.h"
#include "playersets_support.h"
#include "support/faulty_host.h"

namespace {

namespace fs = std::filesystem;
using qvtest::ProgramWorld;
using Call = qvtest::FaultyHost::Call;

qv::PlayerSet named(const std::string& name, int isDefault = 0) {
    return ProgramWorld::playerSet(name, "P" + name, "*.M", "", "", isDefault);
}

class ReplacedConfig : public testing::Test {
protected:
    void SetUp() override {
        w.writeConfig({named("Two", 1), named("One")});
        w.start();
    }
    std::vector<std::string> namesInFile() {
        std::vector<std::string> names;
        const std::string bytes = w.configBytes();
        for (std::size_t k = 1; k * qv::PlayerSet::kSize <= bytes.size(); ++k) {
            qv::PlayerSet set;
            const std::string record = qvtest::recordOf(bytes, k);
            std::copy(record.begin(), record.end(), set.bytes.begin());
            names.push_back(set.setName());
        }
        return names;
    }
    // Another program saves the file as editors do: a new file, renamed over the old one.
    void replaceByRename(const std::vector<qv::PlayerSet>& sets) {
        const fs::path path = w.configPath();
        const fs::path temp = path.string() + ".new";
        fs::rename(path, path.string() + ".old");  // the old one stays, as a backup would
        w.touch("QV/DULVO.CFG.new", qvtest::recordsBytes(sets));
        fs::rename(temp, path);
    }
    // The other copy writes a set straight into the file it shares, as its save does.
    void appendInPlace(const qv::PlayerSet& set) { w.touch("QV/DULVO.CFG", w.configBytes() + qvtest::recordBytes(set)); }

    ProgramWorld w;
};

TEST_F(ReplacedConfig, ASaveAfterTheFileWasReplacedByRenameGoesIntoTheNewFileReadAgain) {
    replaceByRename({named("Two", 1), named("One"), named("Theirs")});
    qvtest::saveAs({"PTWO", "*.M", "", "Two edited", " 1", ""}, false);
    qv::ApplyPlayerSet();
    EXPECT_EQ(namesInFile(), (std::vector<std::string>{"Two edited", "One", "Theirs"}));
    EXPECT_EQ(qvtest::cmb1Items(), (std::vector<std::string>{"One", "Theirs", "Two edited"}));
    EXPECT_EQ(qvtest::slot(w, 3), "Two edited");
    const std::string old = w.hostPath("QV/DULVO.CFG.old").string();
    EXPECT_EQ(fs::file_size(old), 2 * qv::PlayerSet::kSize);  // the file that was unlinked is left alone
}

// A file that took the old one's place in another order: the edited set goes to its own name's
// record there, not into the record number it had.
TEST_F(ReplacedConfig, AnEditedSetFindsItsRecordInTheNewFileByItsName) {
    replaceByRename({named("One"), named("Two", 1)});
    qvtest::saveAs({"PTWO", "*.M", "-x", "Two", " 1", ""}, false);
    EXPECT_EQ(namesInFile(), (std::vector<std::string>{"One", "Two"}));
    qv::PlayerSet stored;
    const std::string record = qvtest::recordOf(w.configBytes(), 2);
    std::copy(record.begin(), record.end(), stored.bytes.begin());
    EXPECT_EQ(stored.switches(), "-x");
    EXPECT_EQ(qvtest::recordOf(w.configBytes(), 1), qvtest::recordBytes(named("One")));
}

// First a new set (it becomes current), then an edit of it.
TEST_F(ReplacedConfig, ASaveAfterTheFileWasDeletedMakesItAgainWithEverySet) {
    fs::remove(w.configPath());
    qvtest::saveAs({"MINE", "*.M", "", "Mine", " 0", ""}, true);
    EXPECT_EQ(namesInFile(), (std::vector<std::string>{"Two", "One", "Mine"}));
    fs::remove(w.configPath());
    qvtest::saveAs({"MINE", "*.M", "", "Mine edited", " 0", ""}, false);
    EXPECT_EQ(namesInFile(), (std::vector<std::string>{"Two", "One", "Mine edited"}));
    EXPECT_EQ(qvtest::cmb1Items(), (std::vector<std::string>{"Mine edited", "One", "Two"}));
}

// Two copies of the program share the file, and a third program replaces it between their saves:
// both saves end up in the file at the path, each after what the other wrote.
TEST_F(ReplacedConfig, TwoCopiesSaveIntoTheFileAThirdProgramPutInPlace) {
    qv::ProgramState first = std::move(qv::State);
    qv::State = {};
    qv::LocateConfigFile();  // the second copy starts on the same file
    qv::OpenAndCountRecords();
    qv::LoadPlayerSets();
    qv::State.CurrentSet = qv::ChooseCurrentSet();
    replaceByRename({named("Two", 1), named("One"), named("Third")});
    qv::State.CurrentSet = 0;
    EXPECT_EQ(qv::SaveSlots({"P", "*.M", "", "Second's", " 0", ""}), qv::SaveResult::Saved);
    std::swap(qv::State, first);
    qv::State.CurrentSet = 0;
    EXPECT_EQ(qv::SaveSlots({"P", "*.M", "", "First's", " 0", ""}), qv::SaveResult::Saved);
    EXPECT_EQ(namesInFile(), (std::vector<std::string>{"Two", "One", "Third", "Second's", "First's"}));
    std::swap(qv::State, first);
    qv::State.CurrentSet = 1;  // the second copy edits Two, which the first's save did not touch
    EXPECT_EQ(qv::SaveSlots({"P", "*.M", "", "Two again", " 1", ""}), qv::SaveResult::Saved);
    EXPECT_EQ(namesInFile(), (std::vector<std::string>{"Two again", "One", "Third", "Second's", "First's"}));
    qv::State = std::move(first);
}

// The other copy added a set that sorts before the current one: after a run the same set is
// current, not the one now at its old position.
TEST(PlayerSetsHandOver, AfterARunTheSameSetIsCurrentThoughAnotherCopyAddedOneBeforeIt) {
    ProgramWorld w;
    w.writeConfig({named("Two", 1), named("One")});
    w.touch("SONG.M");
    w.start();
    ASSERT_EQ(qvtest::slot(w, 3), "Two");
    w.touch("QV/DULVO.CFG", w.configBytes() + qvtest::recordBytes(named("Alpha")));
    w.clickControl(qv::Dulvo1::Command1, 0, 1, 2);  // Play
    w.runUntilIdle();
    ASSERT_EQ(w.commandLines(), std::vector<std::string>{"PTwo C:\\SONG.M "});
    EXPECT_EQ(qvtest::cmb1Items(), (std::vector<std::string>{"Alpha", "One", "Two"}));
    EXPECT_EQ(qvtest::slot(w, 3), "Two");
    EXPECT_EQ(qv::Dulvo1::cmb1().listIndex(), 2);
}

// Create looks for the name among the sets the file holds when it saves, not only those listed.
TEST_F(ReplacedConfig, CreateRefusesANameAnotherCopySavedSinceTheListWasRead) {
    appendInPlace(named("Theirs"));
    const std::string before = w.configBytes();
    std::string shown;
    w.backend().onIdle = [&] {
        if (!w.loaded("Err_1") || !shown.empty()) return;
        shown = w.caption(qv::Err_1::LblErrHead);
        w.press(tk::Key::Enter);
    };
    qvtest::saveAs({"MINE", "*.M", "", "Theirs", " 0", ""}, true);
    qv::ApplyPlayerSet();
    w.backend().onIdle = nullptr;
    EXPECT_EQ(shown, "Player Set Name Duplicate");
    EXPECT_EQ(w.configBytes(), before);
    EXPECT_EQ(qvtest::slot(w, 3), "Two");
    EXPECT_EQ(qvtest::cmb1Items(), (std::vector<std::string>{"One", "Theirs", "Two"}));
}

// A full disk is reported as a file that may not be written is, and the program goes on.
TEST_F(ReplacedConfig, ADiskWithoutRoomShowsPlayerSetNotSavedAndChangesNothing) {
    for (auto op : {Call::Write, Call::TornWrite}) {
        for (int err : {ENOSPC, EDQUOT}) {
            for (bool asNew : {false, true}) {
                const std::string before = w.configBytes();
                qvtest::FaultyHost host;
                host.fail(op, err);
                std::string shown;
                w.backend().onIdle = [&] {
                    if (!w.loaded("Err_1") || !shown.empty()) return;
                    shown = w.caption(qv::Err_1::LblErrHead) + " / " + w.caption(qv::Err_1::LblErr_1);
                    w.press(tk::Key::Enter);
                };
                EXPECT_EQ(qvtest::fatalMessage([&] { qvtest::saveAs({"NEW", "*.N", "", "Changed", " 1", ""}, asNew); }), "");
                qv::ApplyPlayerSet();
                w.backend().onIdle = nullptr;
                EXPECT_EQ(shown, "Player Set Not Saved / " + w.configPath().string() +
                                     " has no room left on its disk, so nothing was changed.");
                EXPECT_EQ(w.configBytes(), before);
                EXPECT_EQ(qv::State.SetCount, 2);
                EXPECT_EQ(qvtest::cmb1Items(), (std::vector<std::string>{"One", "Two"}));
                EXPECT_EQ(qvtest::slot(w, 3), "Two") << asNew;
            }
        }
    }
}

// An empty file that may be read but not written can take no first set: the program ends with
// the message naming it rather than showing a window without a set.
TEST(PlayerSetsEmptyReadOnly, AnEmptyFileThatMayNotBeWrittenEndsTheProgramNamingIt) {
    ProgramWorld w;
    w.writeConfig({});
    qvtest::FaultyHost host;
    host.fail(Call::Open, EACCES);  // as the open for writing is answered
    EXPECT_EQ(qvtest::fatalMessage([&] { w.start(); }),
              "cannot write " + w.configPath().string() + ": " + std::strerror(EACCES));
    EXPECT_EQ(w.configBytes(), "");
}

}  // namespace
