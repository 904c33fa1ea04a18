// The listener's settings handed to the toolkit at start and when they change: the main
// window's lists take the new order at once.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GLOBAL/state.h"
#include "SETTINGS/apply_prefs.h"
#include "program/dialog_steps.h"
#include "support/program_world.h"

namespace {

using qvtest::DialogSteps;
using qvtest::ProgramWorld;

template <class List>
std::vector<std::string> Items(const List& list) {
    std::vector<std::string> items;
    for (int i = 0; i < list.listCount(); ++i) items.push_back(list.item(i));
    return items;
}

void MakeTree(ProgramWorld& w) {
    for (const char* f : {"MUSIC/TRACK1.MOD", "MUSIC/TRACK2.MOD", "MUSIC/TRACK10.MOD", "MUSIC/CD2/A.MOD",
                          "MUSIC/CD10/A.MOD"})
        w.touch(f);
    w.cd("C:\\MUSIC");
}

TEST(PrefsApply, NaturalOrderReordersTheShownListsKeepingTheSelectedFile) {
    ProgramWorld w;
    MakeTree(w);
    w.start();
    EXPECT_EQ(Items(w.file1()), (std::vector<std::string>{"TRACK1.MOD", "TRACK10.MOD", "TRACK2.MOD"}));
    EXPECT_EQ(Items(w.dir2()), (std::vector<std::string>{"C:\\MUSIC\\CD10", "C:\\MUSIC\\CD2"}));
    w.file1().setListIndex(2);
    qv::State.Prefs.naturalOrder = true;
    qv::ApplyPrefs();
    EXPECT_EQ(Items(w.file1()), (std::vector<std::string>{"TRACK1.MOD", "TRACK2.MOD", "TRACK10.MOD"}));
    EXPECT_EQ(Items(w.dir2()), (std::vector<std::string>{"C:\\MUSIC\\CD2", "C:\\MUSIC\\CD10"}));
    EXPECT_EQ(w.file1().fileName(), "TRACK2.MOD");
    EXPECT_TRUE(w.command1(0).enabled());
}

// Read before the first window: the main window starts in natural order.
TEST(PrefsApply, SetBeforeTheStartTheWindowOpensInNaturalOrder) {
    ProgramWorld w;
    MakeTree(w);
    qv::State.Prefs.naturalOrder = true;
    qv::ApplyPrefs();
    w.start();
    EXPECT_EQ(Items(w.file1()), (std::vector<std::string>{"TRACK1.MOD", "TRACK2.MOD", "TRACK10.MOD"}));
    EXPECT_EQ(w.file1().fileName(), "TRACK1.MOD");
}

// OK in the Settings window applies them at once: the lists reorder, the window fills the
// terminal.
TEST(PrefsApply, TheSettingsWindowsOkAppliesThemAtOnce) {
    ProgramWorld w;
    MakeTree(w);
    w.backend().terminal = {43, 132};
    w.start();
    DialogSteps steps(w, {[&] {
        w.alt('n');               // natural-order on
        w.alt('f');               // fill-terminal on
        w.press(tk::Key::Enter);  // OK
    }});
    EXPECT_TRUE(steps.runAfter([&] { w.press(tk::Key::F2); }));
    EXPECT_EQ(Items(w.file1()), (std::vector<std::string>{"TRACK1.MOD", "TRACK2.MOD", "TRACK10.MOD"}));
    EXPECT_EQ(w.screen().size(), (tk::ScreenSize{43, 132}));
    EXPECT_EQ(w.file1().width(), 47);
}

}  // namespace
