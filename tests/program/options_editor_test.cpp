// The Player Set editor through the main window's Setup button.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "forms/Dulvo1.h"
#include "forms/Err_1.h"
#include "forms/Move1.h"
#include "forms/Options1.h"
#include "program/dialog_steps.h"
#include "program/options_world.h"
#include "toolkit/combo_box.h"
#include "toolkit/command_button.h"

namespace {

using qvtest::DialogSteps;
using qvtest::ProgramWorld;
using qvtest::editorBox;

const std::string kDuplicateBody =
    "The Player Set you specified is already defined.  Please choose another name for the set "
    "you are defining.";

// The help line is a label that follows the focus, so a test has to move the focus in one step and
// read the line in a later one.
std::string help(ProgramWorld& w) { return w.caption(qv::Options1::OpHelp); }

// The names come in the order the list shows them. That is not the order of the records in the
// file: the list reads Alpha, Beta, Zed while the file holds Beta, Alpha, Zed.
std::vector<std::string> setNames() {
    auto& list = qv::Dulvo1::cmb1();
    std::vector<std::string> names;
    for (int i = 0; i < list.listCount(); ++i) names.push_back(list.item(i));
    return names;
}

TEST(OptionsEditor, OpenShowsTheCurrentSetAndCancelChangesNothing) {
    ProgramWorld w;
    qvtest::startWithThreeSets(w);
    // The raw bytes of the file are kept, so that even a rewrite with a small difference would be
    // noticed after Cancel.
    const std::string fileBefore = w.configBytes();
    const std::vector<std::string> slotsBefore = qvtest::slots(w);
    // The six slots are the program, file mask, switches, set name, default flag and startup path
    // of the current set. The flag is text with a leading blank, so 1 reads " 1".
    ASSERT_EQ(slotsBefore, (std::vector<std::string>{"XMP", "*.MOD", "-q", "Alpha", " 1", "C:\\MODS"}));
    DialogSteps steps(w, {[&] {
        EXPECT_TRUE(w.form("Options1").visible());
        EXPECT_EQ(editorBox(w, "CmdLine").text(), "XMP");
        EXPECT_EQ(editorBox(w, "FMask").text(), "*.MOD");
        EXPECT_EQ(editorBox(w, "Switches").text(), "-q");
        EXPECT_EQ(editorBox(w, "txtName").text(), "Alpha");
        EXPECT_EQ(qv::Options1::chkOptions().value(), 1);
        EXPECT_EQ(editorBox(w, "txtDir").text(), "C:\\MODS");
        EXPECT_TRUE(w.focusIs(qv::Options1::CmdLine));
        EXPECT_EQ(help(w), "Command line for music player -- e.g., GUSMOD[.EXE]");
        EXPECT_TRUE(qv::Options1::OpCmdBut(1).isDefault());
        // A field is changed before Esc, because a Cancel without any change could not show that
        // the text is thrown away.
        editorBox(w, "CmdLine").setText("changed, then abandoned");
        w.press(tk::Key::Esc);
    }});
    EXPECT_TRUE(steps.runAfter([&] { qvtest::openSetup(w); }));
    EXPECT_EQ(w.configBytes(), fileBefore);
    EXPECT_EQ(qvtest::slots(w), slotsBefore);
    EXPECT_FALSE(w.loaded("Options1"));
}

TEST(OptionsEditor, OkUpperCasesProgramMaskAndPathAndKeepsSwitchesAndNameAsTyped) {
    ProgramWorld w;
    qvtest::startWithThreeSets(w);
    DialogSteps steps(w, {[&] {
        // e acute, y diaeresis and the two ordinal indicators of code page 850
        editorBox(w, "CmdLine").setText("xmp\x82\x98\xa6\xa7");
        editorBox(w, "FMask").setText("*.mod");
        editorBox(w, "Switches").setText("-q --Loop");
        editorBox(w, "txtName").setText("alpha Mine");
        editorBox(w, "txtDir").setText("c:\\mods\\sub");
        w.press(tk::Key::Enter);  // OK, the default button from CmdLine
    }});
    EXPECT_TRUE(steps.runAfter([&] { qvtest::openSetup(w); }));
    // The program, mask and path are in upper case, while the switches and the set name keep their
    // letters, since "--Loop" and "alpha Mine" must stay as typed.
    EXPECT_EQ(qvtest::slots(w), (std::vector<std::string>{"XMP\x90YAO", "*.MOD", "-q --Loop",
                                                          "alpha Mine", " 1", "C:\\MODS\\SUB"}));
    const auto sets = qvtest::records(w);
    ASSERT_EQ(sets.size(), 3u);
    // Alpha is first in the list but second in the file, so the editor has to find the record that
    // belongs to the set. Writing at the list position would hit Beta.
    const qv::PlayerSet& alpha = sets[1];  // its own record, written over
    EXPECT_EQ(alpha.program(), "XMP\x90YAO");
    EXPECT_EQ(alpha.fileMask(), "*.MOD");
    EXPECT_EQ(alpha.switches(), "-q --Loop");
    EXPECT_EQ(alpha.setName(), "alpha Mine");
    EXPECT_EQ(alpha.startupDir(), "C:\\MODS\\SUB");
    // The box was not touched, so the set stays the default although its other fields were
    // rewritten.
    EXPECT_EQ(alpha.isDefault(), 1);
    EXPECT_EQ(sets[0].setName(), "Beta");
    EXPECT_EQ(sets[2].setName(), "Zed");
}

TEST(OptionsEditor, CreateStartsEmptyButForTheStartupPath) {
    ProgramWorld w;
    qvtest::startWithThreeSets(w);
    const std::string fileBefore = w.configBytes();
    DialogSteps steps(w, {
        [&] {
            w.press(tk::Key::Tab);  // away from CmdLine, so that Create must bring the focus back
            w.alt('c');
        },
        [&] {
            for (const char* box : {"CmdLine", "FMask", "Switches", "txtName"})
                EXPECT_EQ(editorBox(w, box).text(), "") << box;
            EXPECT_EQ(qv::Options1::chkOptions().value(), 0);
            // The path is the one field that Create does not empty. It keeps what the editor
            // showed for the set before.
            EXPECT_EQ(editorBox(w, "txtDir").text(), "C:\\MODS");
            // Create leaves an "x" in its own tag while a new set is being entered.
            EXPECT_EQ(qv::Options1::OpCmdBut(3).tag(), "x");
            EXPECT_TRUE(w.focusIs(qv::Options1::CmdLine));
            EXPECT_TRUE(w.form("Options1").visible());
            w.press(tk::Key::Esc);
        },
    });
    EXPECT_TRUE(steps.runAfter([&] { qvtest::openSetup(w); }));
    // Pressing Create by itself writes nothing. A new record appears when OK is pressed, as the
    // next test shows.
    EXPECT_EQ(w.configBytes(), fileBefore);
}

TEST(OptionsEditor, CreateWithANameNotListedAppendsANewSet) {
    // "alpha" differs from the listed "Alpha" only in letter case: names compare exactly.
    for (const std::string name : {"alpha", "Mid"}) {
        ProgramWorld w;
        qvtest::startWithThreeSets(w);
        const auto before = qvtest::records(w);
        DialogSteps steps(w, {
            [&] {
                w.alt('c');
                // The letters go to the focused control, so this relies on Create putting the
                // focus in CmdLine. The name is set in the next step, after Create has emptied the
                // fields; set here, it would be wiped.
                w.type("new prog");
            },
            [&] {
                editorBox(w, "txtName").setText(name);
                w.press(tk::Key::Enter);
            },
        });
        EXPECT_TRUE(steps.runAfter([&] { qvtest::openSetup(w); })) << name;
        EXPECT_FALSE(w.loaded("Err_1")) << name;
        const auto sets = qvtest::records(w);
        ASSERT_EQ(sets.size(), 4u) << name;
        // Whole records are compared, so a change to a default flag or to unused bytes of the old
        // sets would show as well.
        for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(sets[i].bytes, before[i].bytes) << name << i;
        EXPECT_EQ(sets[3].setName(), name);
        EXPECT_EQ(sets[3].program(), "NEW PROG");
        EXPECT_EQ(sets[3].startupDir(), "C:\\MODS");  // shown before Create
        // Create cleared the box, so the new set is not the default, although Alpha, shown before
        // it, is.
        EXPECT_EQ(sets[3].isDefault(), 0);
        // The new set becomes the current one in the main window, and its name also joins the list
        // as a fourth entry.
        EXPECT_EQ(w.caption(qv::Dulvo1::lblOptns, 3), name);
        EXPECT_EQ(setNames().size(), 4u);
    }
}

TEST(OptionsEditor, CreateWithTheFirstOrLastListedNameIsRefused) {
    // The names stand at the two ends of the list, so a search for duplicates that skips its first
    // or its last entry would be caught.
    for (const std::string name : {"Alpha", "Zed"}) {
        ProgramWorld w;
        qvtest::startWithThreeSets(w);
        ASSERT_EQ(setNames(), (std::vector<std::string>{"Alpha", "Beta", "Zed"}));
        const std::string fileBefore = w.configBytes();
        const std::vector<std::string> slotsBefore = qvtest::slots(w);
        DialogSteps steps(w, {
            [&] {
                w.alt('c');
                w.type("other");
            },
            [&] {
                editorBox(w, "txtName").setText(name);
                w.press(tk::Key::Enter);
            },
            [&] {
                ASSERT_TRUE(w.loaded("Err_1")) << name;
                EXPECT_EQ(w.caption(qv::Err_1::LblErrHead), "Player Set Name Duplicate");
                EXPECT_EQ(w.caption(qv::Err_1::LblErr_1), kDuplicateBody);
                // This is the last step and it sends no Esc for the editor, which has to close by
                // itself once the message is gone.
                w.press(tk::Key::Enter);
            },
        });
        EXPECT_TRUE(steps.runAfter([&] { qvtest::openSetup(w); })) << name;
        EXPECT_FALSE(w.loaded("Options1")) << name;  // the editor closed after the message
        EXPECT_EQ(w.configBytes(), fileBefore) << name;
        // The refused set must not reach the main window either, so its current values are
        // compared along with the file.
        EXPECT_EQ(qvtest::slots(w), slotsBefore) << name;
        EXPECT_EQ(setNames().size(), 3u) << name;
    }
}

TEST(OptionsEditor, DefaultSetTickedWritesOneAndClearsTheOtherFlag) {
    ProgramWorld w;
    qvtest::startWithThreeSets(w);
    // Beta is entry 1 in the list but record 0 in the file, so the default flag has to go to the
    // record and not to the list position.
    qv::Dulvo1::cmb1().setListIndex(1);  // Beta
    ASSERT_EQ(w.caption(qv::Dulvo1::lblOptns, 4), " 0");
    DialogSteps steps(w, {
        [&] { w.alt('d'); },
        [&] {
            EXPECT_TRUE(w.focusIs(qv::Options1::chkOptions));
            EXPECT_EQ(qv::Options1::chkOptions().value(), 1);
            EXPECT_EQ(help(w), "Make current player setup set as default set.");
            // OK is still the default button while the check box has the focus, so Enter saves and
            // does not toggle the box.
            w.press(tk::Key::Enter);
        },
    });
    EXPECT_TRUE(steps.runAfter([&] { qvtest::openSetup(w); }));
    EXPECT_EQ(w.caption(qv::Dulvo1::lblOptns, 4), " 1");
    const auto sets = qvtest::records(w);
    ASSERT_EQ(sets.size(), 3u);
    EXPECT_EQ(sets[0].setName(), "Beta");
    EXPECT_EQ(sets[0].isDefault(), 1);
    EXPECT_EQ(sets[1].setName(), "Alpha");
    // Alpha held the flag before. Storing 1 for one set clears it in the others, so that a single
    // default remains.
    EXPECT_EQ(sets[1].isDefault(), 0);
    EXPECT_EQ(sets[2].isDefault(), 0);
}

TEST(OptionsEditor, EnterInTheStartupPathOpensThePicker) {
    ProgramWorld w;
    qvtest::startWithThreeSets(w);
    const std::string fileBefore = w.configBytes();
    DialogSteps steps(w, {
        [&] {
            w.press(tk::Key::Tab);
            w.press(tk::Key::Tab);  // past Switches; Browse is no tab stop
        },
        [&] {
            EXPECT_TRUE(w.focusIs(qv::Options1::txtDir));
            // While the path box has the focus the default moves from OK, index 1, to Browse,
            // index 0. Enter therefore opens the picker here and does not save.
            EXPECT_TRUE(qv::Options1::OpCmdBut(0).isDefault());
            EXPECT_FALSE(qv::Options1::OpCmdBut(1).isDefault());
            w.press(tk::Key::Enter);
        },
        [&] {
            ASSERT_TRUE(w.loaded("Move1"));
            EXPECT_TRUE(w.form("Move1").visible());
            EXPECT_EQ(w.caption(qv::Move1::lblMoveHead), "Select A Startup Directory");
            // Esc reaches the picker on top and leaves the editor open behind it.
            w.press(tk::Key::Esc);
        },
        [&] {
            EXPECT_TRUE(w.form("Options1").visible());
            w.press(tk::Key::Tab);  // leaving the path gives Enter back to OK
        },
        [&] {
            EXPECT_TRUE(w.focusIs(qv::Options1::txtName));
            EXPECT_TRUE(qv::Options1::OpCmdBut(1).isDefault());
            EXPECT_FALSE(qv::Options1::OpCmdBut(0).isDefault());
            w.press(tk::Key::Esc);
        },
    });
    EXPECT_TRUE(steps.runAfter([&] { qvtest::openSetup(w); }));
    EXPECT_EQ(w.configBytes(), fileBefore);
}

TEST(OptionsEditor, EachFieldShowsItsHelpLineInTabOrder) {
    struct Stop {
        const char* control;
        int index;
        const char* help;
    };
    // The rows are in tab order and must stay so, since the test walks from one to the next with
    // Tab. An index of -1 stands for a control that is not part of an array.
    const std::vector<Stop> stops = {
        {"CmdLine", -1, "Command line for music player -- e.g., GUSMOD[.EXE]"},
        {"Switches", -1, "Command line switches to pass to music player program."},
        {"txtDir", -1, "Startup directory for player set."},
        {"txtName", -1, "Name for player setup set. For display purposes only!"},
        {"FMask", -1, "File mask for filenames to display in file list."},
        {"chkOptions", -1, "Make current player setup set as default set."},
        {"OpCmdBut", 1, "Apply Options changes to Player Set setup, if any."},
        {"OpCmdBut", 2, "Abandon Options changes to Player Set setup, if any."},
        {"OpCmdBut", 3, "Add a new Player Setup Set."},
    };
    ProgramWorld w;
    qvtest::startWithThreeSets(w);
    std::vector<std::function<void()>> script;
    for (const Stop& stop : stops) {
        // The steps run long after the loop has ended, so each holds its own copy of the row. The
        // world is held by reference and has to outlive them.
        script.push_back([&w, stop] {
            EXPECT_TRUE(w.focusIs("Options1", stop.control, stop.index)) << stop.control << stop.index;
            EXPECT_EQ(help(w), stop.help) << stop.control << stop.index;
            w.press(tk::Key::Tab);
        });
    }
    // The Tab sent from the last row, the Create button, must wrap round to the first field.
    script.push_back([&w] {
        EXPECT_TRUE(w.focusIs(qv::Options1::CmdLine));
        w.press(tk::Key::Esc);
    });
    DialogSteps steps(w, std::move(script));
    EXPECT_TRUE(steps.runAfter([&] { qvtest::openSetup(w); }));
}

}  // namespace

namespace {

// A default flag another program wrote as 2 shows as a ticked box; OK on the untouched box keeps
// the 2 (and so the other set's flag 1), while a box clicked off and on again stores 1.
TEST(OptionsEditor, AnUntouchedDefaultBoxKeepsTheStoredNumber) {
    struct Case {
        const char* what;
        int clicks;
        int stored;       // Two's flag afterwards
        int otherStored;  // One's flag afterwards
    };
    for (const Case c : {Case{"untouched", 0, 2, 1}, Case{"clicked twice", 2, 1, 0}}) {
        ProgramWorld w;
        // The names are already in alphabetical order, so list entry 1 and record 1 are both Two
        // here, unlike in the tests with three sets.
        w.writeConfig({ProgramWorld::playerSet("One", "P1", "*.1", "", "", 1),
                       ProgramWorld::playerSet("Two", "P2", "*.2", "", "", 2)});
        w.start();
        qv::Dulvo1::cmb1().setListIndex(1);  // Two
        // The main window shows the stored number itself. The check box can merely show it as
        // ticked, and that is where the 2 could get lost.
        ASSERT_EQ(w.caption(qv::Dulvo1::lblOptns, 4), " 2");
        DialogSteps steps(w, {[&] {
            // The box reads 1 although 2 is stored. If OK simply wrote the value of the box, the
            // untouched case would turn the 2 into a 1.
            EXPECT_EQ(qv::Options1::chkOptions().value(), 1) << c.what;
            // Two presses take the box from ticked to clear and back, so it looks the same as
            // before but counts as changed. With no clicks the loop does nothing.
            for (int i = 0; i < c.clicks; ++i) w.alt('d');
            w.press(tk::Key::Enter);
        }});
        EXPECT_TRUE(steps.runAfter([&] { qvtest::openSetup(w); })) << c.what;
        const auto sets = qvtest::records(w);
        ASSERT_EQ(sets.size(), 2u) << c.what;
        EXPECT_EQ(sets[1].isDefault(), c.stored) << c.what;
        // Keeping the 2 leaves One's flag at 1. The newly stored 1 makes Two the default and
        // resets One's flag to 0.
        EXPECT_EQ(sets[0].isDefault(), c.otherStored) << c.what;
    }
}

}  // namespace
