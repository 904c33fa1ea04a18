// Every load of the main window starts from its design, and the heading stands where it should.
#include <gtest/gtest.h>

#include "DULVO1/main_window.h"
#include "DULVO1/playersets/player_sets.h"
#include "forms/Dulvo1.h"
#include "support/program_world.h"

namespace {

using qvtest::ProgramWorld;

struct DesignState {
    bool onlyFirstSlot;
    std::string filesCaption;
    std::string pattern;
    bool fileButtonsDisabled;
    bool playIsDefault;
    bool operator==(const DesignState&) const = default;
};

DesignState SeenNow(ProgramWorld& w) {
    tk::Window& main = w.form("Dulvo1");
    bool disabled = true;
    for (int i = 0; i <= 5; ++i) disabled = disabled && !w.command1(i).enabled();
    return {main.find("lblOptns", 0) && !main.find("lblOptns", 1),
            qv::Dulvo1::Label2(0).caption(), w.file1().pattern(), disabled,
            w.command1(0).isDefault()};
}

const DesignState kDesign{true, "&Files:", "*.*", true, true};

// The load handler is wrapped so that the window is looked at before the program touches it,
// at the start and after a play, a shell and a second play.
TEST(MainWindowDesign, EveryLoadStartsFromTheDesign) {
    ProgramWorld w;
    w.touch("MODS/A.MOD");
    w.cd("C:\\MODS");
    std::vector<DesignState> seen;
    w.app().handlers("Dulvo1").onLoad([&] {
        seen.push_back(SeenNow(w));
        qv::LoadDulvo1();
    });
    w.start();
    ASSERT_EQ(seen.size(), 1u);
    // What the load handler made of it, so that a fresh load has something to undo.
    EXPECT_EQ(w.caption(qv::Dulvo1::Label2, 0), "&Files: *.MOD");
    EXPECT_EQ(w.file1().pattern(), "*.MOD");
    EXPECT_TRUE(w.command1(1).enabled());
    EXPECT_EQ(w.caption(qv::Dulvo1::lblOptns, 0), "GUSMOD");

    w.alt('f');  // takes the default flag to Play, then Dir2 takes it away before the run
    w.alt('d');
    w.alt('p');
    w.alt('o');
    w.alt('p');
    w.runUntilIdle();
    ASSERT_EQ(w.commandLines().size(), 3u);
    ASSERT_EQ(seen.size(), 4u);
    for (const DesignState& s : seen) EXPECT_EQ(s, kDesign);
    EXPECT_EQ(w.caption(qv::Dulvo1::Label2, 0), "&Files: *.MOD");
    for (int i = 1; i <= 5; ++i) EXPECT_NE(w.form("Dulvo1").find("lblOptns", i), nullptr) << i;
}

TEST(MainWindowDesign, TheLoadHandlerSetsTheScreenWideDisplaySettings) {
    ProgramWorld w;
    w.start();
    EXPECT_EQ(w.app().settings().accessKeyColour, 4);
    EXPECT_EQ(w.app().settings().buttonTextColour, 0);
    EXPECT_EQ(w.app().settings().desktopFill, 0);
}

// The heading's text is on the middle row of its three-row box, centred in 80 columns.
TEST(MainWindowDesign, TheHeadingIsCentredOnScreenRowOne) {
    ProgramWorld w;
    w.start();
    const std::string caption = w.caption(qv::Dulvo1::lblHeading);
    ASSERT_EQ(caption.rfind("Quorvane v1.40  ", 0), 0u);
    const std::string row = w.screen().rowText(1);
    const auto at = row.find(caption);
    ASSERT_NE(at, std::string::npos) << w.screenRowUtf8(1);
    const int left = static_cast<int>(at);
    const int right = tk::kCols - left - static_cast<int>(caption.size());
    EXPECT_LE(std::abs(left - right), 1) << w.screenRowUtf8(1);
    for (int r : {0, 2}) EXPECT_EQ(w.screen().rowText(r).find("Quorvane"), std::string::npos);
    EXPECT_EQ(w.screen().at(1, left).fore, 14);
    EXPECT_EQ(w.screen().at(1, left).back, 4);
}

}  // namespace
