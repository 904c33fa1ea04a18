// Another program changes the tree while the window shows it: a directory goes, or the selected
// file goes just before it is deleted, renamed or moved.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "forms/Dulvo1.h"
#include "forms/Err_1.h"
#include "forms/Move1.h"
#include "msdos/dos_view.h"
#include "program/dialog_steps.h"
#include "program/file_dialogs.h"
#include "support/program_world.h"
#include "toolkit/dir_list.h"
#include "tree_snapshot.h"

namespace {

namespace fs = std::filesystem;
using qvtest::DialogSteps;
using qvtest::listed;
using qvtest::ProgramWorld;
using tk::Key;

// C:\MODS\SUB shown, with two files and a subdirectory of its own; then another program removes
// SUB with everything in it.
void startInSubThenRemoveIt(ProgramWorld& w) {
    w.touch("MODS/A.MOD");
    w.touch("MODS/SUB/X.MOD");
    w.touch("MODS/SUB/Y.MOD");
    w.mkdir("MODS/SUB/DEEP");
    w.cd("C:\\MODS\\SUB");
    w.start();
    ASSERT_EQ(listed(w), (std::vector<std::string>{"X.MOD", "Y.MOD"}));
    fs::remove_all(w.hostPath("MODS/SUB"));
}

TEST(OutsideChanges, ADirectoryRemovedWhileShownTakesTheListsToItsParent) {
    const struct {
        const char* what;
        std::function<void(ProgramWorld&)> keys;
    } cases[] = {
        {"Enter on the removed subdirectory",
         [](ProgramWorld& w) {
             w.press(Key::Down);  // moving in the file list reads nothing
             w.alt('d');
             w.press(Key::Down);
             w.press(Key::Enter);
         }},
        {"Enter on the removed directory itself",
         [](ProgramWorld& w) {
             w.alt('d');
             w.press(Key::Enter);
         }},
        {"a double-click on the removed subdirectory",
         [](ProgramWorld& w) { w.doubleClickControl(qv::Dulvo1::Dir2, 3, 4); }},
        {"Play, which says that the file has gone (Enter on its OK)",
         [](ProgramWorld& w) {
             w.press(Key::Enter);
             w.press(Key::Enter);
         }},
    };
    for (const auto& c : cases) {
        ProgramWorld w;
        startInSubThenRemoveIt(w);
        c.keys(w);
        w.runUntilIdle();
        EXPECT_FALSE(w.exhaustedInModal()) << c.what;
        EXPECT_EQ(w.dir2().path(), "C:\\MODS") << c.what;
        EXPECT_EQ(w.dir2().listCount(), 0) << c.what;
        EXPECT_EQ(w.file1().path(), "C:\\MODS") << c.what;
        EXPECT_EQ(listed(w), std::vector<std::string>{"A.MOD"}) << c.what;
        EXPECT_EQ(w.file1().fileName(), "A.MOD") << c.what;
        EXPECT_TRUE(w.command1(0).enabled()) << c.what;
        EXPECT_EQ(w.dosView().currentDir('C'), "C:\\MODS") << c.what;
    }
}

// Each dialog reports the failure as it reports any other: the Delete and Move dialogs by the
// error dialog, Rename by a beep with the dialog left open. Once the dialog is gone the file list
// no longer holds the file, the file after it is selected, and no other file changed.
TEST(OutsideChanges, AFileRemovedJustBeforeDeleteRenameOrMoveIsReportedAndDroppedFromTheList) {
    const struct {
        const char* what;
        char button;           // the main window's access key
        std::string keys;      // in the dialog: t Tab, e Enter, d Down, any other a character
        const char* heading;   // of the error dialog, or "" for a beep
    } cases[] = {
        {"Delete", 'l', "te", "Path/File Access Error"},
        {"Rename", 'n', "NEW.MODe", ""},
        {"Move", 'm', "de", "Error Moving File"},
    };
    for (const auto& c : cases) {
        ProgramWorld w;
        qvtest::startInMods(w, {"A.MOD", "B.MOD", "C.MOD"}, 1);
        w.mkdir("MODS/SUB");
        std::string heading = "(none)";
        auto type = [&](const std::string& keys) {
            for (char k : keys) {
                if (k == 't') w.press(Key::Tab);
                else if (k == 'e') w.press(Key::Enter);
                else if (k == 'd') w.press(Key::Down);
                else w.type(std::string(1, k));
            }
        };
        DialogSteps steps(w, {
            [&] {
                fs::remove(w.hostPath("MODS/B.MOD"));  // just before the dialog acts
                type(c.keys);
            },
            [&] {
                if (w.loaded("Err_1") && w.form("Err_1").visible()) {
                    heading = w.caption(qv::Err_1::LblErrHead);
                    w.press(Key::Enter);
                } else {
                    heading = "";
                }
                w.press(Key::Esc);  // Rename and Move stay open to try again: cancel
            },
        });
        EXPECT_TRUE(steps.runAfter([&] { w.alt(c.button); })) << c.what;
        EXPECT_FALSE(w.exhaustedInModal()) << c.what;
        EXPECT_EQ(heading, c.heading) << c.what;
        EXPECT_EQ(w.bells(), 1) << c.what;
        EXPECT_EQ(listed(w), (std::vector<std::string>{"A.MOD", "C.MOD"})) << c.what;
        EXPECT_EQ(w.file1().fileName(), "C.MOD") << c.what;
        EXPECT_TRUE(fs::exists(w.hostPath("MODS/A.MOD"))) << c.what;
        EXPECT_TRUE(fs::exists(w.hostPath("MODS/C.MOD"))) << c.what;
        EXPECT_FALSE(fs::exists(w.hostPath("MODS/NEW.MOD"))) << c.what;
        EXPECT_TRUE(fs::is_empty(w.hostPath("MODS/SUB"))) << c.what;
        for (const char* dialog : {"Kill1", "RName", "Move1", "Err_1"}) EXPECT_FALSE(w.loaded(dialog)) << c.what;
    }
}

// The file that went is never found again under another case: neither its case twin in the same
// directory nor the same name in a directory of another case that took its directory's place.
// Every file of the tree is counted by inode: the operation changes none.
TEST(OutsideChanges, ACaseTwinOrADirectoryOfAnotherCaseIsNeverTakenForTheFileThatWent) {
    const struct {
        const char* what;
        std::function<void(ProgramWorld&)> change;
    } changes[] = {
        {"its case twin stays", [](ProgramWorld& w) { fs::remove(w.hostPath("MODS/SUB/X.MOD")); }},
        {"its directory goes, one of another case comes",
         [](ProgramWorld& w) {
             fs::remove_all(w.hostPath("MODS/SUB"));
             w.touch("MODS/sub/X.MOD", "another X.MOD");
         }},
    };
    const struct {
        const char* what;
        char button;
        std::string keys;     // t Tab, e Enter, m the Move window's list set to C:\MODS, else typed
        const char* heading;  // of the error dialog, or "" for a beep
    } ops[] = {
        {"Delete", 'l', "te", "Path/File Access Error"},
        {"Rename", 'n', "NEW.MODe", ""},
        {"Move", 'm', "me", "Error Moving File"},
    };
    for (const auto& c : changes) {
        for (const auto& op : ops) {
            SCOPED_TRACE(std::string(op.what) + ", " + c.what);
            ProgramWorld w;
            w.touch("MODS/A.MOD");
            w.touch("MODS/SUB/X.MOD", "X.MOD");
            w.touch("MODS/SUB/x.mod", "x.mod");
            w.cd("C:\\MODS\\SUB");
            w.start();
            ASSERT_EQ(w.file1().fileName(), "X.MOD");
            soak::TreeSnapshot expected;
            std::string heading = "(none)";
            DialogSteps steps(w, {
                [&] {
                    c.change(w);
                    expected = soak::snapshotTree(w.hostPath("MODS"));
                    for (char k : op.keys) {
                        if (k == 't') w.press(Key::Tab);
                        else if (k == 'e') w.press(Key::Enter);
                        else if (k == 'm') qv::Move1::dirMove().setPath("C:\\MODS");
                        else w.type(std::string(1, k));
                    }
                },
                [&] {
                    heading = w.loaded("Err_1") ? w.caption(qv::Err_1::LblErrHead) : "";
                    if (!heading.empty()) w.press(Key::Enter);
                    w.press(Key::Esc);
                },
            });
            EXPECT_TRUE(steps.runAfter([&] { w.alt(op.button); }));
            EXPECT_EQ(heading, op.heading);
            EXPECT_TRUE(soak::compareTrees(expected, soak::snapshotTree(w.hostPath("MODS"))).empty());
            for (const char* dialog : {"Kill1", "RName", "Move1", "Err_1"}) EXPECT_FALSE(w.loaded(dialog));
        }
    }
}

// Queued files that another program removes, renames, or takes away with their directory, or
// replaces with a directory, are passed over: the rest of the queue plays, a case twin is never
// played for the file that went, and a message names it.
TEST(OutsideChanges, QueuedFilesThatWentArePassedOverAndTheRestOfTheQueuePlays) {
    const struct {
        const char* what;
        std::function<void(ProgramWorld&)> change;
    } changes[] = {
        {"removed", [](ProgramWorld& w) { fs::remove(w.hostPath("MODS/SUB/X.MOD")); }},
        {"renamed", [](ProgramWorld& w) { fs::rename(w.hostPath("MODS/SUB/X.MOD"), w.hostPath("MODS/SUB/Z.MOD")); }},
        {"its directory removed, one of another case made",
         [](ProgramWorld& w) {
             fs::remove_all(w.hostPath("MODS/SUB"));
             w.touch("MODS/sub/X.MOD");
         }},
        {"replaced by a directory",
         [](ProgramWorld& w) {
             fs::remove(w.hostPath("MODS/SUB/X.MOD"));
             w.mkdir("MODS/SUB/X.MOD");
         }},
    };
    for (const auto& c : changes) {
        SCOPED_TRACE(c.what);
        ProgramWorld w;
        w.touch("MODS/A.MOD");
        w.touch("MODS/SUB/X.MOD");
        w.touch("MODS/SUB/x.mod");
        w.cd("C:\\MODS");
        w.start();
        for (const char* dir : {"C:\\MODS\\SUB", "C:\\MODS"}) {  // X.MOD, then A.MOD
            w.dir2().setPath(dir);
            w.file1().setListIndex(0);
            w.alt('Q');
            w.runUntilIdle();
        }
        c.change(w);
        std::string shown;
        DialogSteps steps(w, {[&] {
            shown = w.caption(qv::Err_1::LblErr_1);
            w.press(Key::Enter);
        }});
        EXPECT_TRUE(steps.runAfter([&] {
            w.alt('J');
            w.alt('P');
        }));
        EXPECT_EQ(w.commandLines(), std::vector<std::string>{"GUSMOD C:\\MODS\\A.MOD "});
        EXPECT_EQ(shown, "X.MOD: file not found");
    }
}

}  // namespace
