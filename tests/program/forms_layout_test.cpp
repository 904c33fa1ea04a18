// The eight windows as designed: every control's kind, screen place, size, caption, colours and
// tab index, then the initial states and label styles that differ from the toolkit's defaults.
// The expected values are written out by hand from the window designs, not read from the
// descriptions, so a slip in a description shows up here.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "dos/view_scopes.h"
#include "forms/forms.h"
#include "msdos/clock.h"
#include "msdos/dos_view.h"
#include "msdos_testing/manual_clock.h"
#include "toolkit/application.h"
#include "toolkit/check_box.h"
#include "toolkit/command_button.h"
#include "toolkit/file_list.h"
#include "toolkit/headless_backend.h"
#include "toolkit/label.h"

namespace {

using K = tk::Kind;

// The loops that walk whole windows go through this array, and its strings are also the keys that
// match the form column of the tables below. A new window needs its name here as well as rows in
// kWindows and kControls; without the name its stray controls would not be counted and its states
// would go unchecked.
constexpr const char* kForms[] = {"Dulvo1", "JBox",  "Options1", "RName",
                                  "Kill1",  "Move1", "Err_1",    "About2"};

// gtest builds a new fixture for each test, so a window loaded or changed in one test is never
// seen by another. The windows' handlers are not installed here, so what the tests read is the
// state the descriptions give.
class Forms : public ::testing::Test {
protected:
    Forms() { qv::registerForms(app); }
    // Looks up one control, loading its window first if needed. An unknown name or index throws,
    // for instance "Dulvo1.Command1(12) is missing", so a test stops with a message that names the
    // control instead of going on with a null pointer. Index -1 stands for a control that is not
    // part of an array.
    tk::Control& control(const char* form, const char* name, int index) {
        tk::Control* c = app.form(form).find(name, index);
        if (!c) throw std::out_of_range(std::string(form) + "." + name + "(" +
                                        std::to_string(index) + ") is missing");
        return *c;
    }
    // The order of these members matters: they are built from top to bottom, and scopes, backend
    // and app are given members declared above them. If app moved up, it would receive objects
    // that are not built yet. Destruction runs the other way round, so app goes first.
    msdos::DosView dos{msdos::DriveTable::shipped()};
    msdos::ManualClock clock;
    qv::DosViewScopes scopes{dos};
    tk::HeadlessBackend backend{clock};
    tk::Application app{backend, {dos, clock, scopes}};
};

// Names a control in failure traces. An index of 0 or more is added in brackets, a negative one is
// left out: ("Dulvo1", "Command1", 3) gives "Dulvo1.Command1(3)", while ("Dulvo1", "File1", -1)
// gives "Dulvo1.File1".
std::string where(const char* form, const char* name, int index) {
    return std::string(form) + "." + name + (index >= 0 ? "(" + std::to_string(index) + ")" : "");
}

TEST_F(Forms, EveryDescriptionParsesAndLoads) {
    for (const char* form : kForms) {
        SCOPED_TRACE(form);
        // The first reference to a window loads it, so an error thrown while loading shows up
        // here. The check is a fatal one because the lines after it refer to the same window
        // again.
        ASSERT_NO_THROW(app.form(form));
        EXPECT_TRUE(app.loaded(form));
        EXPECT_EQ(app.form(form).name(), form);
        EXPECT_FALSE(app.form(form).visible());  // a reference loads a window hidden
    }
}

// Zero-based screen cells: the top left corner, then the size, then the two colour numbers.
struct WindowPlace {
    const char* form;
    int row, col, rows, cols, back, fore;
};

// A window's rows are its heading plus the frame below it, so these sizes must agree with
// kControls. Options1 starts at row 4 with a heading of 3 rows and a frame of 16, which makes 19
// rows, 4 to 22. Changing the height of one part means changing it in both tables.
const WindowPlace kWindows[] = {
    {"Dulvo1", 0, 0, 25, 80, 2, 0},  {"JBox", 0, 0, 24, 38, 7, 15},
    {"Options1", 4, 4, 19, 72, 7, 0}, {"RName", 7, 22, 11, 35, 7, 0},
    {"Kill1", 7, 21, 10, 39, 7, 0},  {"Move1", 5, 19, 16, 43, 7, 0},
    {"Err_1", 7, 20, 12, 40, 7, 0},  {"About2", 4, 6, 18, 69, 15, 0},
};

TEST_F(Forms, WindowsStandWhereDesigned) {
    for (const WindowPlace& e : kWindows) {
        SCOPED_TRACE(e.form);
        tk::Window& w = app.form(e.form);
        EXPECT_EQ(w.top(), e.row);
        EXPECT_EQ(w.left(), e.col);
        EXPECT_EQ(w.height(), e.rows);
        EXPECT_EQ(w.width(), e.cols);
        EXPECT_EQ(w.back(), e.back);
        EXPECT_EQ(w.fore(), e.fore);
        // The tag has no column in the table because the same empty value is expected of all the
        // windows.
        EXPECT_EQ(w.tag(), "");
    }
}

// caption nullptr: the control has none (lists); fore -1: buttons draw with the screen-wide
// button text colour. Labels sized to their text are as wide as the text they show, without the
// "&" of the access key: the designs give lblJBox(1) and OpLabel(0..4) one column more, the
// length of the caption with its "&", which is not what "sized to its text" draws.
struct Placed {
    // Form, name and index together identify the control. The index is -1 for a control outside an
    // array, and 0 is a real array index, so Label2(0) and a plain Label1 are written differently.
    const char* form;
    const char* name;
    int index;
    K kind;
    // Screen cells, not offsets within the window or a containing frame: CmdLine has row 9
    // although its window Options1 starts at row 4. Moving a window therefore changes the rows or
    // columns of all its controls here.
    int row, col, rows, cols;
    const char* caption;
    // Within each window the tab indexes run from 0 without gaps, and labels and frames take part
    // too. The rows need not follow that order: in Kill1 the heading comes first in the table but
    // has index 4, and Cancel (2) comes before Delete (3).
    int back, fore, tab;
};

// One row for each control, hidden ones included: lstJBox(1) overlaps lstJBox(0) on the screen but
// starts invisible. The rows are also counted per window, so a control listed twice fails the test
// just as one left out does. A control whose state or label style is not plain needs a further row
// in kStates or kLabels.
const Placed kControls[] = {
    {"Dulvo1", "lblHeading", -1, K::Label, 0, 0, 3, 80,
     "Quorvane v1.40  (c) 2026 the Quorvane developers", 4, 14, 0},
    {"Dulvo1", "Frame1", -1, K::Frame, 3, 0, 22, 80, "", 15, 0, 1},
    {"Dulvo1", "Label2", 0, K::Label, 4, 33, 1, 20, "&Files:", 15, 0, 2},
    {"Dulvo1", "File1", -1, K::FileList, 5, 32, 15, 21, nullptr, 15, 0, 3},
    {"Dulvo1", "Label2", 3, K::Label, 20, 33, 1, 20, "Player &Config:", 15, 0, 4},
    {"Dulvo1", "cmb1", -1, K::ComboBox, 21, 32, 1, 21, nullptr, 15, 0, 5},
    {"Dulvo1", "Label2", 1, K::Label, 4, 56, 1, 22, "&Directory:", 15, 0, 6},
    {"Dulvo1", "Dir2", -1, K::DirList, 5, 55, 15, 23, nullptr, 15, 0, 7},
    {"Dulvo1", "Label2", 2, K::Label, 20, 56, 1, 22, "D&rives:", 15, 0, 8},
    {"Dulvo1", "Drive1", -1, K::DriveList, 21, 55, 1, 23, nullptr, 15, 0, 9},
    {"Dulvo1", "Picture2", -1, K::PictureBox, 22, 1, 1, 78, nullptr, 15, 0, 10},
    {"Dulvo1", "MnHelp", -1, K::Label, 23, 2, 1, 77, "", 15, 2, 11},
    {"Dulvo1", "Frame2", 0, K::Frame, 5, 2, 17, 28, "", 3, 0, 12},
    {"Dulvo1", "Command1", 0, K::CommandButton, 6, 4, 3, 11, "&Play", 3, -1, 13},
    {"Dulvo1", "Command1", 1, K::CommandButton, 6, 17, 3, 11, "&Queue", 3, -1, 14},
    {"Dulvo1", "Command1", 2, K::CommandButton, 9, 4, 3, 11, "&Move", 3, -1, 15},
    {"Dulvo1", "Command1", 3, K::CommandButton, 9, 17, 3, 11, "De&lete", 3, -1, 16},
    {"Dulvo1", "Command1", 4, K::CommandButton, 12, 4, 3, 11, "Re&name", 3, -1, 17},
    {"Dulvo1", "Command1", 5, K::CommandButton, 12, 17, 3, 11, "&JukeBox", 3, -1, 18},
    {"Dulvo1", "Command1", 6, K::CommandButton, 15, 4, 3, 11, "&Setup", 3, -1, 19},
    {"Dulvo1", "Command1", 7, K::CommandButton, 15, 17, 3, 11, "&About", 3, -1, 20},
    {"Dulvo1", "Command1", 8, K::CommandButton, 18, 4, 3, 11, "D&OS", 3, -1, 21},
    {"Dulvo1", "Command1", 9, K::CommandButton, 18, 17, 3, 11, "E&xit", 3, -1, 22},
    {"Dulvo1", "lblOptns", 0, K::Label, 8, 57, 1, 12, "", 7, 0, 23},

    {"JBox", "lblJBox", 0, K::Label, 0, 0, 3, 38, "Quorvane 1.40 Jukebox", 5, 15, 0},
    {"JBox", "frmJBox", 0, K::Frame, 3, 0, 21, 38, "", 7, 0, 1},
    {"JBox", "lblJBox", 1, K::Label, 4, 3, 1, 11, "&Selections:", 7, 0, 2},
    {"JBox", "lstJBox", 0, K::ListBox, 5, 2, 18, 19, nullptr, 7, 0, 3},
    {"JBox", "lstJBox", 1, K::ListBox, 7, 4, 11, 19, nullptr, 7, 0, 4},
    {"JBox", "cmdJBox", 0, K::CommandButton, 5, 24, 3, 12, "&Play", 7, -1, 5},
    {"JBox", "cmdJBox", 1, K::CommandButton, 8, 24, 3, 12, "&Remove", 7, -1, 6},
    {"JBox", "cmdJBox", 2, K::CommandButton, 11, 24, 3, 12, "&Clearlst", 7, -1, 7},
    {"JBox", "cmdJBox", 3, K::CommandButton, 14, 24, 3, 12, "E&xit", 7, -1, 8},
    {"JBox", "frmJBox", 1, K::Frame, 20, 24, 3, 12, "", 7, 0, 9},
    {"JBox", "chkJBox", -1, K::CheckBox, 21, 26, 1, 12, "&Loop", 7, 0, 10},

    {"Options1", "Label1", -1, K::Label, 4, 4, 3, 72, "Player Set Configuration", 1, 14, 1},
    {"Options1", "frmOptions", 0, K::Frame, 7, 4, 16, 72, "", 7, 0, 0},
    {"Options1", "OpLabel", 0, K::Label, 8, 8, 1, 13, "Program &Name:", 7, 0, 2},
    {"Options1", "CmdLine", -1, K::TextBox, 9, 7, 3, 29, "", 7, 0, 3},
    {"Options1", "OpLabel", 1, K::Label, 8, 38, 1, 9, "&Switches:", 7, 0, 4},
    {"Options1", "Switches", -1, K::TextBox, 9, 37, 3, 23, "", 7, 0, 5},
    {"Options1", "OpLabel", 2, K::Label, 12, 8, 1, 13, "Startup &Path:", 7, 0, 6},
    {"Options1", "OpCmdBut", 0, K::CommandButton, 13, 7, 3, 8, "&Browse", 7, -1, 7},
    {"Options1", "txtDir", -1, K::TextBox, 13, 16, 3, 44, "", 7, 0, 8},
    {"Options1", "OpLabel", 3, K::Label, 16, 8, 1, 8, "Set &I.D.", 7, 0, 9},
    {"Options1", "txtName", -1, K::TextBox, 17, 7, 3, 19, "", 7, 0, 10},
    {"Options1", "OpLabel", 4, K::Label, 16, 28, 1, 10, "&File Mask:", 7, 0, 11},
    {"Options1", "FMask", -1, K::TextBox, 17, 27, 3, 13, "", 7, 0, 12},
    {"Options1", "Frame1", -1, K::Frame, 17, 41, 3, 19, "", 7, 0, 13},
    {"Options1", "chkOptions", -1, K::CheckBox, 18, 43, 1, 16, "&Default Set", 7, 0, 14},
    {"Options1", "OpCmdBut", 1, K::CommandButton, 9, 63, 3, 10, "OK", 7, -1, 15},
    {"Options1", "OpCmdBut", 2, K::CommandButton, 12, 63, 3, 10, "Cancel", 7, -1, 16},
    {"Options1", "OpCmdBut", 3, K::CommandButton, 15, 63, 3, 10, "&Create", 7, -1, 17},
    {"Options1", "Picture2", -1, K::PictureBox, 20, 5, 1, 69, nullptr, 7, 0, 18},
    {"Options1", "OpHelp", -1, K::Label, 21, 6, 1, 69, "", 7, 15, 19},

    {"RName", "lblRename", 0, K::Label, 7, 22, 3, 35, "Rename A File", 1, 14, 0},
    {"RName", "FrmRename", -1, K::Frame, 10, 22, 8, 35, "", 7, 0, 1},
    {"RName", "lblRename", 1, K::Label, 12, 25, 1, 10, "Rename to:", 7, 0, 2},
    {"RName", "txtRename", -1, K::TextBox, 13, 24, 3, 16, "", 7, 0, 3},
    {"RName", "cmdRename", 0, K::CommandButton, 11, 45, 3, 10, "OK", 7, -1, 4},
    {"RName", "cmdRename", 1, K::CommandButton, 14, 45, 3, 10, "Cancel", 7, -1, 5},

    {"Kill1", "lblKill", 0, K::Label, 7, 21, 3, 39, "Delete A File", 1, 14, 4},
    {"Kill1", "frmKill", -1, K::Frame, 10, 21, 7, 39, "", 7, 0, 0},
    {"Kill1", "lblKillMsg", -1, K::Label, 11, 22, 1, 37, "", 7, 4, 1},
    {"Kill1", "Command1", 0, K::CommandButton, 13, 26, 3, 10, "Delete", 7, -1, 3},
    {"Kill1", "Command1", 1, K::CommandButton, 13, 46, 3, 10, "Cancel", 7, -1, 2},

    {"Move1", "lblMoveHead", -1, K::Label, 5, 19, 3, 43, "Move A File", 1, 14, 0},
    {"Move1", "frmMove", -1, K::Frame, 8, 19, 13, 43, "", 7, 0, 1},
    {"Move1", "lblMoveBody", 0, K::Label, 9, 22, 1, 21, "&Directory:", 7, 0, 2},
    {"Move1", "dirMove", -1, K::DirList, 10, 21, 9, 22, nullptr, 7, 0, 3},
    {"Move1", "drvMove", -1, K::DriveList, 19, 21, 1, 22, nullptr, 7, 0, 4},
    {"Move1", "cmdMove", 0, K::CommandButton, 13, 49, 3, 10, "Move", 7, -1, 5},
    {"Move1", "cmdMove", 1, K::CommandButton, 16, 49, 3, 10, "Cancel", 7, -1, 6},
    {"Move1", "lblMoveBody", 1, K::Label, 19, 22, 1, 39, "", 7, 6, 7},
    {"Move1", "lblMoveBody", 2, K::Label, 10, 47, 1, 5, "Move:", 7, 0, 8},
    {"Move1", "lblMoveBody", 3, K::Label, 11, 47, 1, 12, "12345678.123", 7, 15, 9},

    {"Err_1", "LblErrHead", -1, K::Label, 7, 20, 1, 40, "Play Attempt Error", 4, 14, 1},
    {"Err_1", "frmErr_1", -1, K::Frame, 8, 20, 11, 40, "", 7, 0, 0},
    {"Err_1", "LblErr_1", -1, K::Label, 10, 24, 4, 32, "", 7, 0, 2},
    {"Err_1", "Command1", -1, K::CommandButton, 15, 34, 3, 12, "OK", 7, -1, 3},

    {"About2", "Label1", -1, K::Label, 4, 6, 3, 69, "About Quorvane v1.40", 1, 14, 0},
    {"About2", "Frame1", -1, K::Frame, 7, 6, 15, 69, "", 7, 0, 1},
    {"About2", "Label2", 0, K::Label, 8, 9, 5, 61,
     "Quorvane v1.40 was made to give \"command-line oriented\" music players an easier "
     "interface to play with. It is written in C++ for Linux terminals and keeps the look and "
     "keys of its text-mode original.  Any comments, appreciation, critique, etc. is much "
     "welcome.",
     7, 0, 2},
    {"About2", "Label2", 1, K::Label, 14, 9, 1, 63, "", 7, 0, 3},
    {"About2", "Label2", 2, K::Label, 16, 21, 5, 23,
     "See the README file that ships with the program for how to reach the developers.", 7, 4,
     4},
    {"About2", "Command1", -1, K::CommandButton, 17, 57, 3, 12, "OK", 7, -1, 5},
    {"About2", "Label2", 7, K::Label, 16, 11, 3, 9, "Internet:   USMail:", 7, 0, 6},
};

TEST_F(Forms, EveryControlStandsWhereDesigned) {
    // Counts the table's rows for each window while they are checked; the loop at the end compares
    // the counts with the number of controls really there.
    std::map<std::string, std::size_t> perForm;
    for (const Placed& e : kControls) {
        SCOPED_TRACE(where(e.form, e.name, e.index));
        ++perForm[e.form];
        // Throws if the control does not exist, which ends the whole test at that row. The
        // comparisons below it are not fatal, so one run reports all the differences of the
        // controls it reaches.
        tk::Control& c = control(e.form, e.name, e.index);
        EXPECT_EQ(c.kind(), e.kind);
        EXPECT_EQ(c.screenRow(), e.row);
        EXPECT_EQ(c.screenCol(), e.col);
        EXPECT_EQ(c.height(), e.rows);
        EXPECT_EQ(c.width(), e.cols);
        // Null means that nothing is compared, whereas "" is a real expectation: MnHelp and the
        // text boxes must start empty.
        if (e.caption) {
            EXPECT_EQ(c.caption(), e.caption);
        }
        EXPECT_EQ(c.back(), e.back);
        if (e.fore >= 0) {
            EXPECT_EQ(c.fore(), e.fore);
        }
        EXPECT_EQ(c.tabIndex(), e.tab);
    }
    // Nothing more than designed: no stray control, and only lblOptns(0) of the six slots.
    for (const char* form : kForms) {
        SCOPED_TRACE(form);
        // Each row has already been found above, so equal numbers mean that nothing else is in the
        // window. RName, for example, has six rows and must hold exactly six controls.
        EXPECT_EQ(app.form(form).controls().size(), perForm[form]);
    }
    // Uses find directly because the fixture's control() would throw for an absent index, and
    // absence is what is expected here.
    EXPECT_EQ(app.form("Dulvo1").find("lblOptns", 1), nullptr);
}

// The controls whose initial state is not the plain one (enabled, visible, a tab stop, neither
// default nor cancel button); every other control must be plain.
struct State {
    const char* form;
    const char* name;
    int index;
    // The last three values are not compared for all kinds of control: tabStop counts for
    // focusable ones, isDefault and isCancel for command buttons. Elsewhere they are just fillers.
    bool enabled, visible, tabStop, isDefault, isCancel;
};

// A control without a row must be plain. So chkJBox must itself be enabled although its frame
// frmJBox(1) is off, and the OK button of Err_1 must be neither default nor cancel button. Cancel
// in Kill1 is the one button with both flags. A misspelt name matches no control, and the control
// it was meant for is then held to the plain state and fails.
const State kStates[] = {
    {"Dulvo1", "Picture2", -1, false, true, false, false, false},
    {"Dulvo1", "Command1", 0, false, true, true, true, false},
    {"Dulvo1", "Command1", 1, false, true, true, false, false},
    {"Dulvo1", "Command1", 2, false, true, true, false, false},
    {"Dulvo1", "Command1", 3, false, true, true, false, false},
    {"Dulvo1", "Command1", 4, false, true, true, false, false},
    {"Dulvo1", "Command1", 5, false, true, true, false, false},
    {"Dulvo1", "lblOptns", 0, false, false, true, false, false},
    {"JBox", "lstJBox", 0, false, true, true, false, false},
    {"JBox", "lstJBox", 1, false, false, false, false, false},
    {"JBox", "cmdJBox", 0, false, true, true, false, false},
    {"JBox", "cmdJBox", 1, false, true, true, false, false},
    {"JBox", "cmdJBox", 2, false, true, true, false, false},
    {"JBox", "cmdJBox", 3, true, true, true, false, true},
    {"JBox", "frmJBox", 1, false, true, true, false, false},
    {"Options1", "OpCmdBut", 0, true, true, false, false, false},
    {"Options1", "OpCmdBut", 2, true, true, true, false, true},
    {"Options1", "Picture2", -1, true, true, false, false, false},
    {"RName", "cmdRename", 1, true, true, true, false, true},
    {"Kill1", "Command1", 1, true, true, true, true, true},
    {"Move1", "drvMove", -1, true, false, true, false, false},
    {"Move1", "cmdMove", 1, true, true, true, false, true},
    {"About2", "Command1", -1, true, true, true, true, false},
};

// Labels that are not plain (left-aligned, no border, no auto-size).
struct LabelStyle {
    // The same three-part key as in the other tables; rowFor relies on these field names being
    // alike in State and LabelStyle.
    const char* form;
    const char* name;
    int index;
    tk::Align align;
    tk::Border border;
    // With auto-size the width follows the caption, so such a label's cols in kControls must
    // change along with its text. "Program &Name:" has 14 characters, of which 13 are shown, hence
    // 13 columns.
    bool autoSize;
};

// The headings with a border, single or double, are 3 rows high in kControls, which leaves one row
// for the text between the two border lines. The heading of Err_1 has no border and is 1 row high.
const LabelStyle kLabels[] = {
    {"Dulvo1", "lblHeading", -1, tk::Align::Center, tk::Border::Double, false},
    {"JBox", "lblJBox", 0, tk::Align::Center, tk::Border::Single, false},
    {"JBox", "lblJBox", 1, tk::Align::Left, tk::Border::None, true},
    {"Options1", "Label1", -1, tk::Align::Center, tk::Border::Double, false},
    {"Options1", "OpLabel", 0, tk::Align::Left, tk::Border::None, true},
    {"Options1", "OpLabel", 1, tk::Align::Left, tk::Border::None, true},
    {"Options1", "OpLabel", 2, tk::Align::Left, tk::Border::None, true},
    {"Options1", "OpLabel", 3, tk::Align::Left, tk::Border::None, true},
    {"Options1", "OpLabel", 4, tk::Align::Left, tk::Border::None, true},
    {"RName", "lblRename", 0, tk::Align::Center, tk::Border::Single, false},
    {"RName", "lblRename", 1, tk::Align::Center, tk::Border::None, true},
    {"Kill1", "lblKill", 0, tk::Align::Center, tk::Border::Single, false},
    {"Kill1", "lblKillMsg", -1, tk::Align::Center, tk::Border::None, false},
    {"Move1", "lblMoveHead", -1, tk::Align::Center, tk::Border::Single, false},
    {"Move1", "lblMoveBody", 2, tk::Align::Left, tk::Border::None, true},
    {"Err_1", "LblErrHead", -1, tk::Align::Center, tk::Border::None, false},
    {"Err_1", "LblErr_1", -1, tk::Align::Center, tk::Border::None, false},
    {"About2", "Label1", -1, tk::Align::Center, tk::Border::Single, false},
};

// Serves both kStates and kLabels: the return type is a pointer to whatever the table holds. The
// table must come in by reference, since a plain pointer would lose the array's length that the
// loop needs.
template <class Table>
auto rowFor(const Table& table, const char* form, const tk::Control& c) -> decltype(&table[0]) {
    // The form is turned into a std::string because comparing two const char pointers would
    // compare addresses, not text. The first row that fits is taken.
    for (const auto& r : table)
        if (form == std::string(r.form) && c.name() == r.name && c.index() == r.index) return &r;
    // Null is an ordinary result: the caller then uses the plain values.
    return nullptr;
}

// Reads the control's own flags. The windows are loaded but hidden at this point, and visible() is
// still expected to be true for plain controls.
void expectState(const State& s, const tk::Control& c) {
    EXPECT_EQ(c.enabled(), s.enabled);
    EXPECT_EQ(c.visible(), s.visible);
    if (c.focusable()) {
        EXPECT_EQ(c.tabStop(), s.tabStop);
    }
    // The cast gives null for anything that is not a command button, and the two flags are then
    // skipped.
    if (auto* b = dynamic_cast<const tk::CommandButton*>(&c)) {
        EXPECT_EQ(b->isDefault(), s.isDefault);
        EXPECT_EQ(b->isCancel(), s.isCancel);
    }
}

void expectStyle(const LabelStyle& s, const tk::Control& c) {
    auto* l = dynamic_cast<const tk::Label*>(&c);
    // A fatal check leaves just this helper, so the caller's loop goes on with the next control.
    // It also has to come before the pointer is used.
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(l->align, s.align);
    EXPECT_EQ(l->border, s.border);
    EXPECT_EQ(l->autoSize, s.autoSize);
    // Word wrap is expected of all labels, so it is not a column of kLabels.
    EXPECT_TRUE(l->wordWrap);
}

TEST_F(Forms, InitialStatesFlagsAndLabelStylesAreAsDesigned) {
    // Only the flags count here. The empty name and the -1 fill the key fields, which expectState
    // does not read; the same goes for plainLabel and expectStyle.
    const State plain{"", "", -1, true, true, true, false, false};
    const LabelStyle plainLabel{"", "", -1, tk::Align::Left, tk::Border::None, false};
    for (const char* form : kForms) {
        // Goes through the controls of the loaded window and looks each one up in the tables, not
        // the other way round, so a control nobody listed as special is still checked against the
        // plain values.
        for (const auto& owned : app.form(form).controls()) {
            const tk::Control& c = *owned;
            SCOPED_TRACE(where(form, c.name().c_str(), c.index()));
            const State* s = rowFor(kStates, form, c);
            expectState(s ? *s : plain, c);
            // Other kinds must be kept out, because expectStyle fails for a control that is not a
            // tk::Label.
            if (c.kind() == K::Label) {
                const LabelStyle* l = rowFor(kLabels, form, c);
                expectStyle(l ? *l : plainLabel, c);
            }
        }
    }
}

TEST_F(Forms, ListsAndCheckBoxesStartAsDesigned) {
    // get gives the control as its real type, which is needed for members such as pattern() and
    // value() that are not checked through tk::Control.
    auto& file1 = app.form("Dulvo1").get<tk::FileList>("File1");
    EXPECT_EQ(file1.pattern(), "*.*");
    EXPECT_FALSE(file1.showHidden);
    EXPECT_FALSE(file1.showSystem);
    EXPECT_EQ(app.form("JBox").get<tk::CheckBox>("chkJBox").value(), 0);
    EXPECT_EQ(app.form("Options1").get<tk::CheckBox>("chkOptions").value(), 0);
    // Containers: the buttons sit in the panel frame, the Loop box in its own frame.
    EXPECT_EQ(control("Dulvo1", "Command1", 9).container(), &control("Dulvo1", "Frame2", 0));
    EXPECT_EQ(control("JBox", "chkJBox", -1).container(), &control("JBox", "frmJBox", 1));
    // Standing inside a frame on the screen does not make a control part of it. The message covers
    // row 11, columns 22 to 58, within frmKill's rows 10 to 16 and columns 21 to 59, yet it has no
    // container.
    EXPECT_EQ(control("Kill1", "lblKillMsg", -1).container(), nullptr);
}

}  // namespace
