// The Move window as the Player Set editor's startup-directory picker.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "forms/Err_1.h"
#include "forms/Move1.h"
#include "forms/Options1.h"
#include "msdos/dos_view.h"
#include "program/dialog_steps.h"
#include "program/options_world.h"
#include "toolkit/command_button.h"
#include "toolkit/dir_list.h"
#include "toolkit/drive_list.h"

namespace {

using qvtest::DialogSteps;
using qvtest::ProgramWorld;


// Alpha's startup directory C:\MODS is shown; the editor is opened and Browse pressed.
void startAndBrowse(ProgramWorld& w) {
    qvtest::startWithThreeSets(w);
    qvtest::openSetup(w);
    // Alt+B follows the Setup click at once, so the first step of a test that uses this helper
    // already finds the Move window open over the editor.
    w.alt('b');
}

TEST(MovePicker, OpensAtTheTopRightWithTheDriveListAndCancelLeavesThePath) {
    ProgramWorld w;
    // OTHER really exists, so when the picker opens in C:\MODS instead, that is not because the
    // typed path was missing.
    w.mkdir("OTHER");
    qvtest::startWithThreeSets(w);
    DialogSteps steps(w, {
        [&] {
            qvtest::editorBox(w, "txtDir").setText("C:\\OTHER");  // typed, not browsed
            w.alt('b');
        },
        [&] {
            tk::Window& m = w.form("Move1");
            ASSERT_TRUE(m.visible());
            // The move dialog opens at row 5, column 19. As a picker the same form has to be
            // placed at the top right instead.
            EXPECT_EQ(m.top(), 0);
            EXPECT_EQ(m.left(), 37);
            // Drawn there: the centred heading stands in the screen's right half.
            const std::string heading = w.screen().rowText(1);
            // The offset in the row text is taken as the screen column. Any place from column 37
            // on proves that the window was drawn at its new position and not just given new
            // properties.
            const std::size_t at = heading.find("Select A Startup Directory");
            ASSERT_NE(at, std::string::npos) << w.screenRowUtf8(1);
            EXPECT_GE(at, 37u);
            EXPECT_EQ(w.caption(qv::Move1::lblMoveHead), "Select A Startup Directory");
            EXPECT_EQ(w.caption(qv::Move1::cmdMove, 0), "OK");
            EXPECT_TRUE(qv::Move1::drvMove().visible());
            EXPECT_EQ(qv::Move1::drvMove().top(), 10);
            // Of the four body labels the picker keeps label 1, which shows the open path, and
            // moves it to the top. The other three, one of which names the file in a move, are
            // hidden.
            for (int i : {0, 2, 3}) EXPECT_FALSE(qv::Move1::lblMoveBody(i).visible()) << i;
            EXPECT_TRUE(qv::Move1::lblMoveBody(1).visible());
            EXPECT_EQ(qv::Move1::lblMoveBody(1).top(), 0);
            // It starts where the main window is, not in the typed path.
            EXPECT_EQ(qv::Move1::dirMove().path(), "C:\\MODS");
            EXPECT_EQ(w.caption(qv::Move1::lblMoveBody, 1), "C:\\MODS");
            EXPECT_TRUE(qv::Move1::cmdMove(0).isDefault());
            w.press(tk::Key::Esc);
        },
        [&] {
            EXPECT_FALSE(w.loaded("Move1"));
            EXPECT_TRUE(w.form("Options1").visible());
            // Cancel must not write to the box, so the typed path survives even though the picker
            // showed C:\MODS.
            EXPECT_EQ(qvtest::editorBox(w, "txtDir").text(), "C:\\OTHER");
            // The focus was on another field when Alt+B was pressed, or at least need not have
            // been here; closing the picker has to leave it in the path box.
            EXPECT_TRUE(w.focusIs(qv::Options1::txtDir));
            // The editor is still open after the picker closes and needs an Esc of its own.
            w.press(tk::Key::Esc);
        },
    });
    EXPECT_TRUE(steps.runAfter([&] { qvtest::openSetup(w); }));
}

TEST(MovePicker, OkAfterChangingTheDriveGivesTheNewDrivesPath) {
    ProgramWorld w;
    w.addDrive('D');
    w.mkdir("D:\\TUNES");
    DialogSteps steps(w, {
        [&] {
            qv::Move1::drvMove().setDrive("d");
            // The directory list follows the drive within the call to setDrive, so it can be
            // checked without waiting for another step.
            EXPECT_EQ(qv::Move1::dirMove().path(), "D:\\");
            EXPECT_EQ(w.caption(qv::Move1::lblMoveBody, 1), "D:\\");
            w.press(tk::Key::Down);
            w.type(" ");
        },
        [&] {
            EXPECT_EQ(qv::Move1::dirMove().path(), "D:\\TUNES");
            w.press(tk::Key::Enter);
        },
        [&] {
            EXPECT_FALSE(w.loaded("Move1"));
            EXPECT_EQ(qvtest::editorBox(w, "txtDir").text(), "D:\\TUNES");
            w.press(tk::Key::Esc);
        },
    });
    EXPECT_TRUE(steps.runAfter([&] { startAndBrowse(w); }));
    EXPECT_EQ(w.dosView().currentDrive(), 'C');  // the picker changes no current drive
}

// The startup path is stored in 40 characters: a picked path of 40 is taken, a longer one is
// refused with a message and the path in the box stays.
TEST(MovePicker, APickedPathLongerThanTheStoredStartupPathIsRefusedWithAMessage) {
    // The length adds up as 3 for C:\, 5 for MODS\, 4 for SUB\, three times 9 for the long names
    // with their backslashes, and 1 for the final D, which makes 40.
    const std::string fits = "C:\\MODS\\SUB\\AAAAAAAA\\BBBBBBBB\\CCCCCCCC\\D";  // 40
    // The extra letter gives a last directory named DD beside D and a path of 41 characters, the
    // shortest that has to be refused.
    const std::string tooLong = fits + "D";
    ASSERT_EQ(fits.size(), 40u);
    for (const std::string& picked : {fits, tooLong}) {
        ProgramWorld w;
        w.mkdir(fits);
        // Both directories exist in both runs, so a refusal can come from the length alone and not
        // from a missing directory.
        w.mkdir(tooLong);
        const bool refused = picked.size() > 40;
        // A failed ASSERT leaves just this lambda, not the test. Enter is then not pressed and the
        // later steps report what they find.
        const auto pick = [&] {
            ASSERT_TRUE(qv::Move1::dirMove().setPath(picked));
            w.press(tk::Key::Enter);
        };
        const auto message = [&] {
            ASSERT_TRUE(w.loaded("Err_1"));
            EXPECT_EQ(w.caption(qv::Err_1::LblErrHead), "Startup Path Too Long");
            EXPECT_EQ(w.caption(qv::Err_1::LblErr_1),
                      "A Player Set keeps a startup path of up to 40 characters.  Please choose a "
                      "directory with a shorter path.");
            w.press(tk::Key::Enter);
        };
        const auto save = [&] {
            // The picker is closed in both runs. After a refusal it does not stay open for another
            // try, unlike the move dialog after a failed move.
            EXPECT_FALSE(w.loaded("Move1"));
            EXPECT_FALSE(w.loaded("Err_1"));
            EXPECT_EQ(qvtest::editorBox(w, "txtDir").text(), refused ? "C:\\MODS" : picked);
            w.clickControl(qv::Options1::OpCmdBut, 1, 1, 2);  // OK; Enter in the box is Browse
        };
        // The two lists are spelled out as vectors because bare braces cannot be operands of the
        // conditional operator. The message step is left out for the path that fits, since no
        // message appears there to be closed.
        DialogSteps steps(w, refused ? std::vector<std::function<void()>>{pick, message, save}
                                     : std::vector<std::function<void()>>{pick, save});
        EXPECT_TRUE(steps.runAfter([&] { startAndBrowse(w); })) << picked;
        // Slot 5 holds the startup path of the current set. OK was pressed in both runs, so this
        // shows what was really taken over: the 40 characters in full, or the old path.
        EXPECT_EQ(qvtest::slots(w)[5], refused ? "C:\\MODS" : picked) << picked;
    }
}

TEST(MovePicker, ADriveThatIsNotReadyBringsBothListsBackWithoutAMessage) {
    ProgramWorld w;
    w.addNotReadyDrive('E');
    DialogSteps steps(w, {
        [&] {
            // SUB is opened first, so that the return to C:\MODS after the failed drive change is
            // visible in the directory list.
            w.press(tk::Key::Down);
            w.type(" ");
        },
        [&] {
            ASSERT_EQ(qv::Move1::dirMove().path(), "C:\\MODS\\SUB");
            // Drive E is not ready, so the change fails inside this call, and both lists are
            // already back when it returns.
            qv::Move1::drvMove().setDrive("e");
            // Only the letter and colon are compared, which leaves out whatever the drive entry
            // may show after them.
            EXPECT_EQ(qv::Move1::drvMove().drive().substr(0, 2), "c:");
            // The drive's current DOS directory, which is the main window's one.
            EXPECT_EQ(qv::Move1::dirMove().path(), "C:\\MODS");
            EXPECT_EQ(w.caption(qv::Move1::lblMoveBody, 1), "C:\\MODS");
            EXPECT_FALSE(w.loaded("Err_1"));
            EXPECT_EQ(w.bells(), 0);
            EXPECT_TRUE(w.form("Move1").visible());
            w.press(tk::Key::Esc);
        },
        [&] {
            EXPECT_EQ(qvtest::editorBox(w, "txtDir").text(), "C:\\MODS");
            w.press(tk::Key::Esc);
        },
    });
    EXPECT_TRUE(steps.runAfter([&] { startAndBrowse(w); }));
}

TEST(MovePicker, EnterPicksTheOpenDirectoryNotTheHighlightedOne) {
    ProgramWorld w;
    DialogSteps steps(w, {
        [&] {
            w.press(tk::Key::Down);  // SUB highlighted, C:\MODS still open
            w.press(tk::Key::Enter);
        },
        [&] {
            // Enter presses the default button OK, which returns the open path. Moving the
            // highlight does not change that path; Space has to open the entry first.
            EXPECT_EQ(qvtest::editorBox(w, "txtDir").text(), "C:\\MODS");
            w.press(tk::Key::Esc);
        },
    });
    EXPECT_TRUE(steps.runAfter([&] { startAndBrowse(w); }));
}

TEST(MovePicker, TheDriveListHasNoDefaultButtonAndTheDirectoryListHasOk) {
    ProgramWorld w;
    DialogSteps steps(w, {
        [&] {
            EXPECT_TRUE(qv::Move1::cmdMove(0).isDefault());
            // Tab goes from the directory list to the drive list, and BackTab in the next step
            // must bring the default button back with the focus.
            w.press(tk::Key::Tab);
        },
        [&] {
            EXPECT_TRUE(w.focusIs(qv::Move1::drvMove));
            // Neither button is the default while the drive list has the focus, so Enter there
            // does not press OK or Cancel.
            EXPECT_FALSE(qv::Move1::cmdMove(0).isDefault());
            EXPECT_FALSE(qv::Move1::cmdMove(1).isDefault());
            w.press(tk::Key::BackTab);
        },
        [&] {
            EXPECT_TRUE(w.focusIs(qv::Move1::dirMove));
            EXPECT_TRUE(qv::Move1::cmdMove(0).isDefault());
            w.press(tk::Key::Esc);
            // The first Esc closes the picker and the second the editor. Both can be queued in
            // this step because nothing is checked in between.
            w.press(tk::Key::Esc);
        },
    });
    EXPECT_TRUE(steps.runAfter([&] { startAndBrowse(w); }));
}

}  // namespace
