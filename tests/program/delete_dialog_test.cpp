// The Delete dialog through the main window's Delete button.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "forms/Err_1.h"
#include "forms/Kill1.h"
#include "program/dialog_steps.h"
#include "program/file_dialogs.h"
#include "support/program_world.h"
#include "toolkit/label.h"

namespace {

namespace fs = std::filesystem;
using qvtest::DialogSteps;
using qvtest::ProgramWorld;
using qvtest::listed;
using qvtest::startInMods;

void openDelete(ProgramWorld& w) { qvtest::clickCommand(w, 3); }

// Index 0 of the dialog's Command1 is the button that deletes; index 1 is Cancel, which has the
// focus when the dialog opens.
void clickDelete(ProgramWorld& w) { w.clickControl(qv::Kill1::Command1, 0, 1, 2); }

// No step is needed inside the dialog: the click and Enter are both given before the loop runs, so
// Enter meets the dialog as it first appears, with Cancel focused.
TEST(DeleteDialog, EnterAtOnceCancelsAndDeletesNothing) {
    ProgramWorld w;
    startInMods(w, {"A.MOD", "B.MOD"}, 1);
    openDelete(w);
    w.press(tk::Key::Enter);
    w.runUntilIdle();
    EXPECT_FALSE(w.exhaustedInModal());
    EXPECT_TRUE(fs::exists(w.hostPath("MODS/A.MOD")));
    EXPECT_TRUE(fs::exists(w.hostPath("MODS/B.MOD")));
    EXPECT_EQ(listed(w), (std::vector<std::string>{"A.MOD", "B.MOD"}));
    EXPECT_EQ(w.file1().listIndex(), 1);
    EXPECT_FALSE(w.loaded("Kill1"));
}

TEST(DeleteDialog, OpensWithTheFullNameAndCancelFocused) {
    ProgramWorld w;
    startInMods(w, {"A.MOD", "B.MOD"}, 1);
    // The steps run while the dialog is open, which is the only time its caption and focus can be
    // read. The last one has to close it, here with Esc, or the modal loop would not end.
    DialogSteps steps(w, {[&] {
        EXPECT_TRUE(w.form("Kill1").visible());
        EXPECT_EQ(w.caption(qv::Kill1::lblKillMsg), "C:\\MODS\\B.MOD");
        EXPECT_TRUE(w.focusIs(qv::Kill1::Command1, 1));
        w.press(tk::Key::Esc);
    }});
    EXPECT_TRUE(steps.runAfter([&] { openDelete(w); }));
    EXPECT_TRUE(fs::exists(w.hostPath("MODS/B.MOD")));
    EXPECT_FALSE(w.loaded("Kill1"));
}

TEST(DeleteDialog, ReadOnlyFileGivesTheErrorDialogAndStaysListed) {
    ProgramWorld w;
    startInMods(w, {"A.MOD", "B.MOD", "C.MOD"}, 1);
    // On the host, removing a file takes write permission on its directory and not on the file, so
    // a plain remove would succeed here. The refusal has to come from the program's own regard for
    // the read-only file.
    fs::permissions(w.hostPath("MODS/B.MOD"), fs::perms::owner_read | fs::perms::group_read);
    // The count runs on from the start of the program, so only the difference belongs to this
    // test.
    const int bellsBefore = w.bells();
    // One step for each dialog: the first answers Delete, the second runs in the error dialog that
    // this brings up.
    DialogSteps steps(w, {
        [&] { clickDelete(w); },
        [&] {
            ASSERT_TRUE(w.loaded("Err_1"));
            EXPECT_TRUE(w.form("Err_1").visible());
            EXPECT_EQ(w.caption(qv::Err_1::LblErrHead), "Path/File Access Error");
            EXPECT_EQ(w.caption(qv::Err_1::LblErr_1),
                      "Please make sure that the file has read/write access.");
            // Kill1 is still loaded beneath the error dialog, and its empty tag is what the
            // refused deletion leaves behind.
            EXPECT_EQ(w.form("Kill1").tag(), "");
            w.press(tk::Key::Enter);
        },
    });
    EXPECT_TRUE(steps.runAfter([&] { openDelete(w); }));
    EXPECT_FALSE(w.exhaustedInModal());
    EXPECT_TRUE(fs::exists(w.hostPath("MODS/B.MOD")));
    EXPECT_EQ(listed(w), (std::vector<std::string>{"A.MOD", "B.MOD", "C.MOD"}));
    EXPECT_EQ(w.file1().listIndex(), 1);
    EXPECT_EQ(w.bells(), bellsBefore + 1);  // the error dialog's own bell
    EXPECT_FALSE(w.loaded("Kill1"));
    EXPECT_FALSE(w.loaded("Err_1"));
}

// Index 2 of three files is deleted. Two remain, so index 2 no longer exists and the selection
// moves back to 1, B.MOD.
TEST(DeleteDialog, DeletingTheLastFileSelectsTheNewLastOne) {
    ProgramWorld w;
    startInMods(w, {"A.MOD", "B.MOD", "C.MOD"}, 2);
    DialogSteps steps(w, {[&] { clickDelete(w); }});
    EXPECT_TRUE(steps.runAfter([&] { openDelete(w); }));
    EXPECT_FALSE(fs::exists(w.hostPath("MODS/C.MOD")));
    EXPECT_EQ(listed(w), (std::vector<std::string>{"A.MOD", "B.MOD"}));
    EXPECT_EQ(w.file1().listIndex(), 1);
    EXPECT_EQ(w.file1().fileName(), "B.MOD");
}

TEST(DeleteDialog, DeletingTheOnlyFileLeavesTheFileCommandsDisabled) {
    ProgramWorld w;
    startInMods(w, {"ONLY.MOD"}, 0);
    w.touch("MODS/README.TXT");  // not matched by the mask: the list is empty all the same
    DialogSteps steps(w, {[&] { clickDelete(w); }});
    EXPECT_TRUE(steps.runAfter([&] { openDelete(w); }));
    EXPECT_FALSE(fs::exists(w.hostPath("MODS/ONLY.MOD")));
    EXPECT_TRUE(fs::exists(w.hostPath("MODS/README.TXT")));
    EXPECT_EQ(w.file1().listCount(), 0);
    EXPECT_EQ(w.file1().listIndex(), -1);
    EXPECT_FALSE(w.file1().enabled());
    // Index 5 is left out of the check; 6 shows that the buttons are not all disabled together.
    for (int i = 0; i <= 4; ++i) EXPECT_FALSE(w.command1(i).enabled()) << "Command1(" << i << ")";
    EXPECT_TRUE(w.command1(6).enabled());
}

TEST(DeleteDialog, AFullNameLongerThanTheLabelIsDeletedByItsWholeText) {
    ProgramWorld w;
    const std::string dir = "MUSIC/COLLECTION/ARCHIVE";
    const std::string name = "A_RATHER_LONG_MODULE_FILE_NAME.MOD";
    w.touch(dir + "/" + name);
    // A '.' sorts before '_', so this file is index 0 and the longer name is index 1, the one
    // selected below.
    w.touch(dir + "/" + "A_RATHER_LONG_MODULE_FILE.MOD");  // the same start, to be left alone
    w.cd("C:\\MUSIC\\COLLECTION\\ARCHIVE");
    w.start();
    w.file1().setListIndex(1);
    ASSERT_EQ(w.file1().fileName(), name);
    const std::string full = "C:\\MUSIC\\COLLECTION\\ARCHIVE\\" + name;
    // The full name is 62 characters, 28 of directory and 34 of file name, so it is over the 37
    // while the name alone is not. The caption is then no full path, and the deletion must still
    // find the right file.
    ASSERT_GT(full.size(), 37u);
    // The name alone fills the label: it is what the label shows, whole.
    DialogSteps steps(w, {[&] {
        EXPECT_EQ(w.caption(qv::Kill1::lblKillMsg), name);
        clickDelete(w);
    }});
    EXPECT_TRUE(steps.runAfter([&] { openDelete(w); }));
    EXPECT_FALSE(fs::exists(w.hostPath(dir + "/" + name)));
    EXPECT_TRUE(fs::exists(w.hostPath(dir + "/A_RATHER_LONG_MODULE_FILE.MOD")));
    EXPECT_EQ(listed(w), std::vector<std::string>{"A_RATHER_LONG_MODULE_FILE.MOD"});
}

}  // namespace
