// The shown directory's parent is renamed and the path made again, with a file of the same name:
// the lists are the old directory's until they are read again, so a file command first reads
// them again and says so, and then acts in the directory that is at the path.
#include <gtest/gtest.h>
#include <unistd.h>

#include <climits>
#include <filesystem>
#include <string>
#include <vector>

#include "forms/Err_1.h"
#include "program/dialog_steps.h"
#include "program/file_dialogs.h"
#include "support/program_world.h"

namespace {

namespace fs = std::filesystem;
using qvtest::DialogSteps;
using qvtest::ProgramWorld;
using Strings = std::vector<std::string>;

// C:\A\B shown with SONG.MOD; then A is renamed to A2 and A\B made again, with SONG.MOD and
// OTHER.MOD.
void startAndReplace(ProgramWorld& w) {
    w.touch("A/B/SONG.MOD", "old");
    w.cd("C:\\A\\B");
    w.start();
    ASSERT_EQ(qvtest::listed(w), Strings{"SONG.MOD"});
    fs::rename(w.hostPath("A"), w.hostPath("A2"));
    w.touch("A/B/SONG.MOD", "new");
    w.touch("A/B/OTHER.MOD", "other");
}

// The command's click, and what the dialog it raises says.
std::string shownAfter(ProgramWorld& w, int command) {
    std::string shown;
    DialogSteps steps(w, {[&] {
        shown = w.caption(qv::Err_1::LblErrHead) + " / " + w.caption(qv::Err_1::LblErr_1);
        w.press(tk::Key::Enter);
    }});
    EXPECT_TRUE(steps.runAfter([&] { qvtest::clickCommand(w, command); }));
    return shown;
}

TEST(ReplacedDirectory, AFileCommandReadsTheListsAgainAndSaysSoFirst) {
    for (int command : {0, 1, 2, 3, 4}) {  // Play, Queue, Move, Delete, Rename
        ProgramWorld w;
        startAndReplace(w);
        EXPECT_EQ(shownAfter(w, command),
                  "Directory Changed / C:\\A\\B is another directory now.  Its files have been listed again.")
            << command;
        EXPECT_TRUE(w.commandLines().empty()) << command;
        EXPECT_FALSE(w.loaded("Kill1") || w.loaded("RName") || w.loaded("Move1")) << command;
        EXPECT_EQ(qvtest::listed(w), (Strings{"OTHER.MOD", "SONG.MOD"})) << command;
        EXPECT_EQ(qvtest::contents(w.hostPath("A2/B/SONG.MOD")), "old") << command;
        EXPECT_EQ(qvtest::contents(w.hostPath("A/B/SONG.MOD")), "new") << command;
    }
}

// Once read again, Play runs the player in the directory at the path, on its file.
TEST(ReplacedDirectory, PlayAfterwardsRunsInTheDirectoryAtThePath) {
    ProgramWorld w;
    startAndReplace(w);
    shownAfter(w, 0);
    std::string cwd;
    w.interpreter().hook = [&](const msdos::PlayerLine*) {
        char buf[PATH_MAX];
        cwd = getcwd(buf, sizeof buf) ? buf : "";
        return msdos::RunOutcome{};
    };
    w.file1().setListIndex(1);  // SONG.MOD
    qvtest::clickCommand(w, 0);
    w.runUntilIdle();
    ASSERT_EQ(w.commandLines(), Strings{"GUSMOD C:\\A\\B\\SONG.MOD "});
    EXPECT_EQ(w.interpreter().hostPaths, Strings{w.hostPath("A/B/SONG.MOD").string()});
    EXPECT_EQ(fs::path(cwd), fs::canonical(w.hostPath("A/B")));
}

}  // namespace
