// The Move dialog through the main window's Move button.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "forms/Err_1.h"
#include "forms/Move1.h"
#include "program/dialog_steps.h"
#include "program/file_dialogs.h"
#include "support/program_world.h"
#include "toolkit/command_button.h"
#include "toolkit/dir_list.h"

namespace {

namespace fs = std::filesystem;
using qvtest::DialogSteps;
using qvtest::ProgramWorld;
using qvtest::contents;
using qvtest::listed;

// C:\MODS with the files and a subdirectory SUB, started there.
void startIn(ProgramWorld& w, const std::vector<std::string>& files, int selected) {
    // SUB is made before the program starts in C:\MODS, so the directory list of the dialog has an
    // entry below the open directory that Down can reach.
    w.mkdir("MODS/SUB");
    qvtest::startInMods(w, files, selected);
}

// Index 2 is the Move button of the main window. The tests hand this call to runAfter, and their
// steps then work on the dialog while it is open.
void openMove(ProgramWorld& w) { qvtest::clickCommand(w, 2); }

TEST(MoveDialog, OpensInTheMainWindowsDirectoryWithTheFileNamed) {
    ProgramWorld w;
    // The second file is selected, so the label that must read B.MOD shows that the dialog takes
    // the selection and not the first entry.
    startIn(w, {"A.MOD", "B.MOD"}, 1);
    DialogSteps steps(w, {[&] {
        tk::Window& m = w.form("Move1");
        EXPECT_TRUE(m.visible());
        EXPECT_EQ(m.top(), 5);
        EXPECT_EQ(m.left(), 19);
        // The tag of the main window reads "move" while the dialog is up. After the dialog closes
        // it has to be empty again, which is checked below the steps.
        EXPECT_EQ(w.form("Dulvo1").tag(), "move");
        EXPECT_EQ(w.caption(qv::Move1::lblMoveHead), "Move A File");
        EXPECT_EQ(w.caption(qv::Move1::lblMoveBody, 3), "B.MOD");
        EXPECT_EQ(w.caption(qv::Move1::lblMoveBody, 1), "C:\\MODS");
        EXPECT_EQ(w.caption(qv::Move1::cmdMove, 0), "Move");
        // The drive list stays hidden for a move. The same form shows it when it serves as the
        // picker for the startup directory.
        EXPECT_FALSE(qv::Move1::drvMove().visible());
        EXPECT_EQ(qv::Move1::dirMove().path(), "C:\\MODS");
        EXPECT_TRUE(w.focusIs(qv::Move1::dirMove));
        EXPECT_TRUE(qv::Move1::cmdMove(0).isDefault());
        w.press(tk::Key::Esc);
    }});
    EXPECT_TRUE(steps.runAfter([&] { openMove(w); }));
    EXPECT_EQ(w.form("Dulvo1").tag(), "");
    EXPECT_FALSE(w.loaded("Move1"));
}

TEST(MoveDialog, IntoASubdirectoryOpenedWithSpace) {
    ProgramWorld w;
    startIn(w, {"A.MOD", "B.MOD", "C.MOD"}, 1);
    DialogSteps steps(w, {
        [&] {
            w.press(tk::Key::Down);  // highlight SUB
            w.type(" ");             // open it
        },
        [&] {
            // Keys pressed in one step take effect after it returns, so the result of Down and
            // Space is checked here in the following step.
            EXPECT_EQ(qv::Move1::dirMove().path(), "C:\\MODS\\SUB");
            EXPECT_EQ(w.caption(qv::Move1::lblMoveBody, 1), "C:\\MODS\\SUB");
            w.press(tk::Key::Enter);  // the default button: move into the open directory
        },
    });
    EXPECT_TRUE(steps.runAfter([&] { openMove(w); }));
    // The test files hold their own names as contents, so this shows that the selected file
    // arrived and not merely a file of that name.
    EXPECT_EQ(contents(w.hostPath("MODS/SUB/B.MOD")), "B.MOD");
    EXPECT_FALSE(fs::exists(w.hostPath("MODS/B.MOD")));
    EXPECT_FALSE(fs::exists(w.hostPath("MODS/SUBB.MOD")));  // the backslash is there
    EXPECT_EQ(listed(w), (std::vector<std::string>{"A.MOD", "C.MOD"}));
    // B.MOD stood at index 1. With it gone C.MOD moves up to that place, so the index stays at 1
    // and the next file is selected.
    EXPECT_EQ(w.file1().listIndex(), 1);
    EXPECT_FALSE(w.loaded("Move1"));
    EXPECT_EQ(w.form("Dulvo1").tag(), "");
}

TEST(MoveDialog, IntoTheDriveRoot) {
    ProgramWorld w;
    startIn(w, {"A.MOD", "B.MOD"}, 1);
    DialogSteps steps(w, {
        [&] {
            w.press(tk::Key::Up);  // highlight C:\ above the open directory
            w.type(" ");
        },
        [&] {
            // The root's path already ends in a backslash while C:\MODS\SUB does not, so this case
            // needs C:\B.MOD where the test above needs C:\MODS\SUB\B.MOD.
            EXPECT_EQ(qv::Move1::dirMove().path(), "C:\\");
            w.press(tk::Key::Enter);
        },
    });
    EXPECT_TRUE(steps.runAfter([&] { openMove(w); }));
    EXPECT_EQ(contents(w.hostPath("B.MOD")), "B.MOD");
    EXPECT_FALSE(fs::exists(w.hostPath("MODS/B.MOD")));
    // The last file went: the new last one is selected.
    EXPECT_EQ(listed(w), std::vector<std::string>{"A.MOD"});
    // Index 1 no longer exists in a list of one entry, so the selection has to drop to 0.
    EXPECT_EQ(w.file1().listIndex(), 0);
    EXPECT_EQ(w.file1().fileName(), "A.MOD");
}

TEST(MoveDialog, OntoANameTakenThereShowsTheErrorAndStaysOpen) {
    // DOS names ignore case, so a name in another case is taken too.
    for (const std::string taken : {"A.MOD", "a.mod"}) {
        ProgramWorld w;
        // The contents differ from the file name, so an overwritten target would show up in the
        // checks below. This file also puts SUB in place before startIn makes it, which the call
        // has to accept.
        w.touch("MODS/SUB/" + taken, "the other one");
        startIn(w, {"A.MOD", "B.MOD"}, 0);
        DialogSteps steps(w, {
            [&] {
                qv::Move1::dirMove().setPath("C:\\MODS\\SUB");
                w.press(tk::Key::Enter);
            },
            [&] {
                ASSERT_TRUE(w.loaded("Err_1"));
                EXPECT_TRUE(w.form("Err_1").visible());
                EXPECT_EQ(w.caption(qv::Err_1::LblErrHead), "Error Moving File");
                EXPECT_EQ(w.caption(qv::Err_1::LblErr_1),
                          "An error occured while trying to move the file to the new directory.  "
                          "File not moved.");
                // This Enter closes the message alone. The next step must find the Move window
                // still open in SUB, so that the user can choose another directory.
                w.press(tk::Key::Enter);
            },
            [&] {
                EXPECT_FALSE(w.loaded("Err_1"));
                EXPECT_TRUE(w.form("Move1").visible());
                EXPECT_EQ(w.form("Move1").tag(), "");
                EXPECT_EQ(qv::Move1::dirMove().path(), "C:\\MODS\\SUB");
                w.press(tk::Key::Esc);
            },
        });
        EXPECT_TRUE(steps.runAfter([&] { openMove(w); })) << taken;
        EXPECT_EQ(contents(w.hostPath("MODS/A.MOD")), "A.MOD") << taken;
        EXPECT_EQ(contents(w.hostPath("MODS/SUB/" + taken)), "the other one") << taken;
        // On a host whose file names are case-sensitive, a wrong move could put A.MOD beside a.mod
        // and leave the contents of a.mod as they were. A count of exactly one entry rules that
        // out.
        EXPECT_EQ(std::distance(fs::directory_iterator(w.hostPath("MODS/SUB")),
                                fs::directory_iterator()), 1) << taken;
        EXPECT_EQ(listed(w), (std::vector<std::string>{"A.MOD", "B.MOD"})) << taken;
        EXPECT_EQ(w.file1().listIndex(), 0) << taken;
        EXPECT_FALSE(w.loaded("Move1")) << taken;
    }
}

// A directory of the drive that lies on another file system: the rename cannot move the file
// there, and the move must say so rather than copy.
TEST(MoveDialog, OntoAnotherFileSystemIsReportedAndLeavesTheFile) {
    // /dev/shm is normally a mount of its own on Linux, so a rename from the test's drive to it
    // fails.
    const fs::path shm = "/dev/shm";
    if (!fs::is_directory(shm)) GTEST_SKIP() << "no /dev/shm here";
    // mkdtemp replaces the six X characters in place, which is why the string is not const and its
    // own buffer is passed. Afterwards the string holds the name of the new directory.
    std::string other = (shm / "qv-move-XXXXXX").string();
    ASSERT_NE(mkdtemp(other.data()), nullptr);
    ProgramWorld w;
    // The link makes the outside directory reachable as C:\ELSEWHERE, an ordinary directory of
    // drive C as far as the program can tell.
    fs::create_directory_symlink(other, w.hostPath("ELSEWHERE"));
    startIn(w, {"A.MOD"}, 0);
    DialogSteps steps(w, {
        [&] {
            EXPECT_TRUE(qv::Move1::dirMove().setPath("C:\\ELSEWHERE"));
            w.press(tk::Key::Enter);
        },
        [&] {
            EXPECT_TRUE(w.loaded("Err_1"));
            EXPECT_EQ(w.caption(qv::Err_1::LblErrHead), "Error Moving File");
            // Both keys wait in the queue: Enter closes the message, and Esc then reaches the Move
            // window behind it.
            w.press(tk::Key::Enter);
            w.press(tk::Key::Esc);
        },
    });
    EXPECT_TRUE(steps.runAfter([&] { openMove(w); }));
    EXPECT_EQ(contents(w.hostPath("MODS/A.MOD")), "A.MOD");
    // An empty target shows that no copy, not even a partial one, was left behind when the rename
    // failed.
    EXPECT_TRUE(fs::is_empty(other));
    EXPECT_EQ(listed(w), std::vector<std::string>{"A.MOD"});
    // The directory lies outside the test's drive, where just a link to it was made, so the test
    // removes it itself.
    fs::remove_all(other);
}

TEST(MoveDialog, CancelChangesNothing) {
    ProgramWorld w;
    startIn(w, {"A.MOD", "B.MOD"}, 1);
    DialogSteps steps(w, {
        [&] {
            w.press(tk::Key::Down);
            w.type(" ");
        },
        [&] {
            // SUB is open when Esc comes, so there is a changed choice to throw away. Cancelling
            // straight after opening would prove less.
            EXPECT_EQ(qv::Move1::dirMove().path(), "C:\\MODS\\SUB");
            w.press(tk::Key::Esc);
        },
    });
    EXPECT_TRUE(steps.runAfter([&] { openMove(w); }));
    EXPECT_EQ(contents(w.hostPath("MODS/A.MOD")), "A.MOD");
    EXPECT_EQ(contents(w.hostPath("MODS/B.MOD")), "B.MOD");
    EXPECT_TRUE(fs::is_empty(w.hostPath("MODS/SUB")));
    EXPECT_EQ(listed(w), (std::vector<std::string>{"A.MOD", "B.MOD"}));
    EXPECT_EQ(w.file1().listIndex(), 1);
    // The directory opened inside the dialog must not carry over to the directory list of the main
    // window.
    EXPECT_EQ(w.dir2().path(), "C:\\MODS");
    EXPECT_EQ(w.form("Dulvo1").tag(), "");
    EXPECT_FALSE(w.loaded("Move1"));
    EXPECT_EQ(w.bells(), 0);
}

}  // namespace
