// fill-terminal: in a terminal larger than 80 x 25 the main window and the JukeBox grow to fill
// it, their lists taking the extra columns and rows and everything else keeping its place from
// its corner; dialogs stand centred; at 80 x 25 nothing changes.
#include <gtest/gtest.h>

#include <string>

#include "GLOBAL/state.h"
#include "SETTINGS/apply_prefs.h"
#include "forms/Dulvo1.h"
#include "forms/JBox.h"
#include "support/program_world.h"
#include "toolkit/window.h"

namespace {

using qvtest::ProgramWorld;

struct Place {
    int row, col, height, width;
    bool operator==(const Place&) const = default;
};

std::ostream& operator<<(std::ostream& o, const Place& p) {
    return o << "row " << p.row << " col " << p.col << " " << p.height << " x " << p.width;
}

Place PlaceOf(const tk::Control& c) { return {c.screenRow(), c.screenCol(), c.height(), c.width()}; }

void MakeTree(ProgramWorld& w) {
    w.touch("MUSIC/01 - Artist - A Long Title (live).mod");
    w.touch("MUSIC/01 - Artist - A Long Title.mod");
    w.mkdir("MUSIC/CD1");
    w.cd("C:\\MUSIC");
}

// The program as it starts with fill-terminal set, in a terminal of this size.
void StartFilling(ProgramWorld& w, int rows, int cols) {
    MakeTree(w);
    w.backend().terminal = {rows, cols};
    qv::State.Prefs.fillTerminal = true;
    qv::ApplyPrefs();
    w.start();
}

TEST(FillTerminal, At80x25TheScreenIsTheDesignedOne) {
    ProgramWorld w;
    StartFilling(w, 25, 80);
    const tk::CellScreen filling = w.screen();
    qv::State.Prefs.fillTerminal = false;
    qv::ApplyPrefs();
    EXPECT_EQ(w.screen(), filling);
    EXPECT_EQ(PlaceOf(w.file1()), (Place{5, 32, 15, 21}));
}

TEST(FillTerminal, At132x43TheListsTakeTheExtraColumnsAndRows) {
    ProgramWorld w;
    StartFilling(w, 43, 132);
    const tk::CellScreen& s = w.screen();
    ASSERT_EQ(s.size(), (tk::ScreenSize{43, 132}));
    // 52 extra columns, half to each list; 18 extra rows.
    EXPECT_EQ(PlaceOf(w.file1()), (Place{5, 32, 33, 47}));
    EXPECT_EQ(PlaceOf(w.dir2()), (Place{5, 81, 33, 49}));
    EXPECT_EQ(PlaceOf(qv::Dulvo1::Label2(0)), (Place{4, 33, 1, 20}));   // Files: stays
    EXPECT_EQ(PlaceOf(qv::Dulvo1::Label2(1)), (Place{4, 82, 1, 22}));   // Directory:
    EXPECT_EQ(PlaceOf(qv::Dulvo1::cmb1()), (Place{39, 32, 1, 21}));       // under the files
    EXPECT_EQ(PlaceOf(w.drive1()), (Place{39, 81, 1, 23}));                        // under the directories
    EXPECT_EQ(PlaceOf(qv::Dulvo1::MnHelp()), (Place{41, 2, 1, 129}));     // the help line
    EXPECT_EQ(PlaceOf(w.command1(0)), (Place{6, 4, 3, 11}));                       // the buttons stay
    EXPECT_EQ(PlaceOf(w.command1(9)), (Place{18, 17, 3, 11}));
    // The heading across, its caption centred; the frame's border at the terminal's edges.
    const std::string heading = "Quorvane v1.40  (c) 2026 the Quorvane developers";
    EXPECT_EQ(s.rowText(1).find(heading), (130 - heading.size()) / 2 + 1);
    EXPECT_EQ(w.screenRowUtf8(0).substr(w.screenRowUtf8(0).size() - 3), "\u2557");
    EXPECT_EQ(s.at(42, 0).ch, 0xC0);    // the frame's bottom left corner
    EXPECT_EQ(s.at(42, 131).ch, 0xD9);  // and its bottom right
    // Names shown whole where the list is wide enough.
    EXPECT_NE(w.screenRowUtf8(5).find("01 - Artist - A Long Title (live).mod"), std::string::npos);
}

TEST(FillTerminal, TheJukeBoxGrowsItsListAndKeepsItsButtonsAtTheRight) {
    ProgramWorld w;
    StartFilling(w, 43, 132);
    w.screen();
    w.app().show("JBox");
    tk::Window& jbox = w.form("JBox");
    EXPECT_EQ(jbox.height(), 42);
    EXPECT_EQ(jbox.width(), 64);
    EXPECT_EQ(PlaceOf(qv::JBox::lstJBox(0)), (Place{5, 2, 36, 45}));
    EXPECT_EQ(PlaceOf(qv::JBox::cmdJBox(0)), (Place{5, 50, 3, 12}));
    EXPECT_EQ(PlaceOf(qv::JBox::cmdJBox(3)), (Place{14, 50, 3, 12}));
    EXPECT_EQ(PlaceOf(qv::JBox::chkJBox()), (Place{39, 52, 1, 12}));  // Loop, at the bottom right
    EXPECT_EQ(PlaceOf(qv::JBox::lblJBox(1)), (Place{4, 3, 1, 11}));  // Selections: stays
}

TEST(FillTerminal, DialogsStandCentred) {
    ProgramWorld w;
    StartFilling(w, 43, 132);
    w.screen();
    const tk::Window& about = w.form("About2");
    EXPECT_EQ(about.screenTop(), about.top() + 9);
    EXPECT_EQ(about.screenLeft(), about.left() + 26);
}

// The layout follows the terminal as it is resized, and at 80 x 25 it is the designed one again.
TEST(FillTerminal, ResizingLaysTheWindowsOutAgain) {
    ProgramWorld w;
    StartFilling(w, 25, 80);
    const tk::CellScreen designed = w.screen();
    w.backend().resize(43, 132);
    w.runUntilIdle();
    EXPECT_EQ(PlaceOf(w.file1()), (Place{5, 32, 33, 47}));
    w.backend().resize(30, 100);
    w.runUntilIdle();
    EXPECT_EQ(w.screen().size(), (tk::ScreenSize{30, 100}));
    EXPECT_EQ(PlaceOf(w.file1()), (Place{5, 32, 20, 31}));
    EXPECT_EQ(PlaceOf(w.dir2()), (Place{5, 65, 20, 33}));
    w.backend().resize(25, 80);
    w.runUntilIdle();
    EXPECT_EQ(w.screen(), designed);
}

// Switched off while running, the windows go back to their design.
TEST(FillTerminal, SwitchedOffTheWindowsGoBack) {
    ProgramWorld w;
    StartFilling(w, 43, 132);
    w.screen();
    qv::State.Prefs.fillTerminal = false;
    qv::ApplyPrefs();
    EXPECT_EQ(w.screen().size(), (tk::ScreenSize{25, 80}));
    EXPECT_EQ(PlaceOf(w.file1()), (Place{5, 32, 15, 21}));
}

// A list that grows shows as many of its rows as it can; shrunk again, its selection in view.
TEST(FillTerminal, AGrownListFillsItsRowsAndAShrunkOneKeepsItsSelection) {
    ProgramWorld w;
    for (int i = 0; i < 40; ++i) w.touch("MUSIC/SONG" + std::to_string(10 + i) + ".MOD");
    w.cd("C:\\MUSIC");
    w.backend().terminal = {25, 80};
    qv::State.Prefs.fillTerminal = true;
    qv::ApplyPrefs();
    w.start();
    w.file1().setListIndex(30);
    w.screen();
    ASSERT_EQ(w.file1().topIndex(), 16);
    w.backend().resize(43, 132);
    w.runUntilIdle();
    EXPECT_EQ(w.file1().topIndex(), 7);  // 33 rows show the last 33 files
    EXPECT_NE(w.screenRowUtf8(5 + 32).find("SONG49.MOD"), std::string::npos);
    w.backend().resize(25, 80);
    w.runUntilIdle();
    EXPECT_EQ(w.file1().topIndex(), 16);
    EXPECT_EQ(w.file1().fileName(), "SONG40.MOD");
}

}  // namespace
