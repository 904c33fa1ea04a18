// Delete, Rename, Move, Play and Queue act on the file the list showed: its host name in the
// host directory as read, never the shown name looked up again ignoring case. C:\MODS holds the
// case twins SONG.MOD and song.mod (listed by its alias); another program removes SONG.MOD while
// it is shown and selected.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "forms/Err_1.h"
#include "forms/Kill1.h"
#include "forms/Move1.h"
#include "msdos/host_name.h"
#include "program/dialog_steps.h"
#include "program/file_dialogs.h"
#include "support/program_world.h"
#include "toolkit/dir_list.h"

namespace {

namespace fs = std::filesystem;
using qvtest::DialogSteps;
using qvtest::ProgramWorld;
using qvtest::clickCommand;
using qvtest::contents;
using qvtest::listed;
using Strings = std::vector<std::string>;

// Each test starts with three files listed and SONG.MOD selected, and most then remove that file
// on the host, so that the list shows a name with nothing behind it. A command is clicked, its
// windows are answered by DialogSteps, and the message or bell is checked. The twin song.mod is
// the trap: a search ignoring case would find it and act on the wrong file. startInMods gives a
// file its own name as content, so contents tells which file is which even after a rename.
class ShownFile : public testing::Test {
protected:
    // An assertion that fails here keeps the test body from running. Later code relies on this
    // order: item 1 is SONG.MOD and item 2 is the alias of song.mod.
    void SetUp() override {
        w.mkdir("MODS/SUB");
        qvtest::startInMods(w, {"A.MOD", "SONG.MOD", "song.mod"}, 1);
        ASSERT_EQ(listed(w), (Strings{"A.MOD", "SONG.MOD", msdos::aliasOf("song.mod")}));
    }
    // Goes straight to the host once the program has its list, without a refresh, so the item
    // stays on show and selected.
    void removeShown() { fs::remove(w.hostPath("MODS/SONG.MOD")); }
    // The twin is untouched, and the list, read again, no longer shows the file that went.
    void expectOnlyTheTwinLeft() {
        EXPECT_EQ(contents(w.hostPath("MODS/song.mod")), "song.mod");
        EXPECT_TRUE(fs::is_empty(w.hostPath("MODS/SUB")));
        // With its twin gone, song.mod is listed by its own name and no longer by an alias, which
        // also proves that the directory was read again.
        EXPECT_EQ(listed(w), (Strings{"A.MOD", "song.mod"}));
    }
    // Heading and text in one string, so a single comparison covers both. Call it from a step,
    // while the error box is up.
    std::string errorShown() { return w.caption(qv::Err_1::LblErrHead) + " / " + w.caption(qv::Err_1::LblErr_1); }

    ProgramWorld w;
};

TEST_F(ShownFile, DeleteOfAFileThatHasGoneSaysSoAndDeletesNoOther) {
    removeShown();
    std::string shown;
    // The first step confirms the deletion; the second answers the error box that follows.
    DialogSteps steps(w, {[&] { w.clickControl(qv::Kill1::Command1, 0, 1, 2); },
                          [&] {
                              shown = errorShown();
                              w.press(tk::Key::Enter);
                          }});
    // The commands by number, as used here: 0 Play, 1 Queue, 2 Move, 3 Delete, 4 Rename.
    EXPECT_TRUE(steps.runAfter([&] { clickCommand(w, 3); }));
    EXPECT_EQ(shown, "Path/File Access Error / Please make sure that the file has read/write access.");
    expectOnlyTheTwinLeft();
}

TEST_F(ShownFile, RenameOfAFileThatHasGoneBeepsAndRenamesNoOther) {
    removeShown();
    // Taken before the command, so that the step can count the one bell of the refused rename.
    const int bells = w.bells();
    DialogSteps steps(w, {[&] {
                              w.type("NEW.MOD");
                              w.press(tk::Key::Enter);
                          },
                          [&] {
                              // A refused rename brings no error box: the same window stays open,
                              // and Esc is needed to leave it.
                              EXPECT_TRUE(w.form("RName").visible());
                              EXPECT_EQ(w.bells(), bells + 1);
                              w.press(tk::Key::Esc);
                          }});
    EXPECT_TRUE(steps.runAfter([&] { clickCommand(w, 4); }));
    EXPECT_FALSE(fs::exists(w.hostPath("MODS/NEW.MOD")));
    expectOnlyTheTwinLeft();
}

TEST_F(ShownFile, MoveOfAFileThatHasGoneSaysSoAndMovesNoOther) {
    removeShown();
    std::string shown;
    // Three steps: start the move to SUB, close the error box, then leave the Move window with
    // Esc.
    DialogSteps steps(w, {[&] {
                              qv::Move1::dirMove().setPath("C:\\MODS\\SUB");
                              w.clickControl(qv::Move1::cmdMove, 0, 1, 2);
                          },
                          [&] {
                              shown = errorShown();
                              w.press(tk::Key::Enter);
                          },
                          [&] { w.press(tk::Key::Esc); }});
    EXPECT_TRUE(steps.runAfter([&] { clickCommand(w, 2); }));
    // The first 20 characters are the heading and the separator; the reason after them is left
    // open.
    EXPECT_EQ(shown.substr(0, 20), "Error Moving File / ");
    expectOnlyTheTwinLeft();
}

TEST_F(ShownFile, PlayOfAFileThatHasGoneSaysSoAndRunsNothing) {
    removeShown();
    std::string shown;
    DialogSteps steps(w, {[&] {
        shown = errorShown();
        w.press(tk::Key::Enter);
    }});
    EXPECT_TRUE(steps.runAfter([&] { clickCommand(w, 0); }));
    EXPECT_EQ(shown, "Play Attempt Error / SONG.MOD: file not found");
    EXPECT_TRUE(w.commandLines().empty());
    expectOnlyTheTwinLeft();
}

TEST_F(ShownFile, TheJukeBoxStopsAtAQueuedFileThatHasGoneAndPlaysNoOther) {
    // The file must be in the queue before it is removed, so the program is run until idle in
    // between.
    clickCommand(w, 1);
    w.runUntilIdle();
    removeShown();
    std::string shown;
    DialogSteps steps(w, {[&] {
        shown = errorShown();
        w.press(tk::Key::Enter);
    }});
    EXPECT_TRUE(steps.runAfter([&] {
        w.alt('J');
        w.alt('P');
    }));
    EXPECT_EQ(shown, "Play Attempt Error / SONG.MOD: file not found");
    EXPECT_TRUE(w.commandLines().empty());
}

// With both twins there, each operation on the one shown by its alias takes that one.
TEST_F(ShownFile, TheTwinShownByItsAliasIsTheOneActedOn) {
    const std::string twin = w.hostPath("MODS/song.mod").string();
    w.file1().setListIndex(2);
    clickCommand(w, 1);  // Queue
    w.runUntilIdle();
    // Selected anew before each command, so the test does not depend on where the last one left
    // the selection.
    w.file1().setListIndex(2);
    clickCommand(w, 0);  // Play
    w.runUntilIdle();
    w.alt('J');
    w.alt('P');
    w.runUntilIdle();
    // One path from Play and one from the juke box. They are compared as host paths, where the
    // twins differ by case.
    EXPECT_EQ(w.interpreter().hostPaths, (Strings{twin, twin}));
    w.file1().setListIndex(2);
    DialogSteps steps(w, {[&] {
        w.type("B.MOD");
        w.press(tk::Key::Enter);
    }});
    EXPECT_TRUE(steps.runAfter([&] { clickCommand(w, 4); }));
    // The content shows which file was renamed: B.MOD holds the twin's text, and SONG.MOD still
    // holds its own.
    EXPECT_EQ(contents(w.hostPath("MODS/B.MOD")), "song.mod");
    EXPECT_EQ(contents(w.hostPath("MODS/SONG.MOD")), "SONG.MOD");
}

}  // namespace
