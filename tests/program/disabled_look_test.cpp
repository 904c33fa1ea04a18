// What the user sees of switched-off controls in the windows that switch them: the main window
// without matching files, the empty JukeBox, and the Move window (whose controls all stay on).
// The cell screen's colours are compared, caption by caption.
#include <gtest/gtest.h>

#include "JUKEBOX/jukebox.h"
#include "dialog_steps.h"
#include "forms/Dulvo1.h"
#include "forms/JBox.h"
#include "forms/Move1.h"
#include "jukebox_world.h"
#include "msdos/cp850.h"
#include "support/program_world.h"
#include "toolkit/command_button.h"
#include "toolkit/draw_helpers.h"

namespace {

using qvtest::ProgramWorld;

constexpr std::uint8_t kDarkGrey = 8, kAccess = 4;  // the program's access-key colour is red

struct Look {
    std::uint8_t letter;  // the colour of the caption's first (access) letter
    std::uint8_t rest;    // the colour of the cell after it
    bool doubleBox;       // a button's default border
    bool operator==(const Look&) const = default;
};

std::ostream& operator<<(std::ostream& o, const Look& l) {
    return o << "{letter " << int(l.letter) << ", rest " << int(l.rest) << (l.doubleBox ? ", double}" : "}");
}

// Where a control's caption stands on the screen, and how it looks there. The caption's access
// letter is its first letter in every caption these tests look at.
Look lookOf(ProgramWorld& w, tk::Control& c) {
    const tk::CellScreen& s = w.screen();
    const std::string text = tk::plainCaption(c.caption());
    for (int r = c.screenRow(); r < c.screenRow() + c.height(); ++r) {
        const std::size_t at = s.rowText(r).find(text, c.screenCol());
        if (at == std::string::npos) continue;
        const int col = static_cast<int>(at);
        EXPECT_EQ(s.at(r, col).back, c.back()) << c.name() << ": its own background";
        return {s.at(r, col).fore, s.at(r, col + 1).fore, s.at(c.screenRow(), c.screenCol()).ch == 0xC9};
    }
    ADD_FAILURE() << c.name() << ": caption \"" << text << "\" not on the screen";
    return {};
}

const Look kGreyed{kDarkGrey, kDarkGrey, false};

TEST(DisabledLookMain, WithoutMatchingFilesTheFileControlsAreGreyAndTheOthersLive) {
    ProgramWorld w;
    w.touch("EMPTY/NOTES.TXT");
    w.touch("MODS/A.MOD");
    w.cd("C:\\EMPTY");
    w.start();
    ASSERT_FALSE(w.command1(0).enabled());
    for (int i = 0; i <= 5; ++i) EXPECT_EQ(lookOf(w, w.command1(i)), kGreyed) << i;
    // The file list's caption; its mask follows the access letter.
    EXPECT_EQ(lookOf(w, qv::Dulvo1::Label2(0)), kGreyed);
    for (int i = 6; i <= 7; ++i) EXPECT_EQ(lookOf(w, w.command1(i)).letter, kAccess) << i;  // Setup, About
    EXPECT_EQ(lookOf(w, qv::Dulvo1::Label2(1)).letter, kAccess);  // "&Directory:"

    w.dir2().setPath("C:\\MODS");
    EXPECT_EQ(lookOf(w, w.command1(1)), (Look{kAccess, 0, false}));
    EXPECT_EQ(lookOf(w, qv::Dulvo1::Label2(0)), (Look{kAccess, 0, false}));
    w.alt('F');  // the file list takes the focus and gives Play the default flag
    w.runUntilIdle();
    EXPECT_EQ(lookOf(w, w.command1(0)), (Look{kAccess, 0, true}));
}

class DisabledLookJukeBox : public jbtest::JukeBoxTest {};

TEST_F(DisabledLookJukeBox, AnEmptyQueueShowsPlayRemoveClearlstAndLoopGrey) {
    startIn("C:\\MODS", {"MODS/A.MOD"});
    inJukeBox(nullptr, [&] {
        for (int i = 0; i <= 2; ++i) EXPECT_EQ(lookOf(w, qv::JBox::cmdJBox(i)), kGreyed) << i;
        EXPECT_EQ(lookOf(w, qv::JBox::cmdJBox(qv::kExit)).rest, kAccess);  // "E&xit"
        // The Loop box is itself enabled, but its frame is not.
        ASSERT_TRUE(loopBox().enabled());
        EXPECT_EQ(lookOf(w, loopBox()), kGreyed);
    });
}

// Play was the default button while the list had the focus; Remove empties the queue.
TEST_F(DisabledLookJukeBox, AnEmptiedQueueShowsPlayWithoutItsDefaultBorder) {
    startIn("C:\\MODS", {"MODS/A.MOD"});
    queue();
    inJukeBox([&] { w.alt('R'); }, [&] {
        tk::Control& play = qv::JBox::cmdJBox(qv::kPlay);
        ASSERT_FALSE(play.enabled());
        ASSERT_TRUE(dynamic_cast<tk::CommandButton&>(play).isDefault());
        EXPECT_EQ(lookOf(w, play), kGreyed);
    });
}

TEST_F(DisabledLookJukeBox, WithAQueueTheyAreLiveAndTheListShowsItsEntryNormally) {
    startIn("C:\\MODS", {"MODS/A.MOD"});
    queue();
    inJukeBox(nullptr, [&] {
        for (int i = 0; i <= 2; ++i) EXPECT_EQ(lookOf(w, qv::JBox::cmdJBox(i)).letter, kAccess) << i;
        EXPECT_EQ(lookOf(w, loopBox()).letter, kAccess);
        const tk::Control& names = list(0);
        EXPECT_NE(w.screen().at(names.screenRow(), names.screenCol()).fore, kDarkGrey);
    });
}

// The list shows its entries grey while it is off: the program empties it before switching it
// off, so the test switches off a filled one.
TEST_F(DisabledLookJukeBox, ADisabledQueueListShowsItsEntriesGrey) {
    startIn("C:\\MODS", {"MODS/A.MOD"});
    queue();
    list(0).setEnabled(false);
    inJukeBox(nullptr, [&] {
        const tk::Control& names = list(0);
        const tk::Cell& first = w.screen().at(names.screenRow(), names.screenCol());
        EXPECT_EQ(first.ch, 'A');
        EXPECT_EQ(first.fore, kDarkGrey);
        EXPECT_EQ(first.back, names.back());
    });
}

// Every control of the Move window works, so none of its cells is grey.
TEST(DisabledLookMove, NoControlOfTheMoveWindowIsGrey) {
    ProgramWorld w;
    w.touch("MODS/A.MOD");
    w.mkdir("MODS/SUB");
    w.cd("C:\\MODS");
    w.start();
    bool checked = false;
    qvtest::DialogSteps steps(w, {[&] {
        tk::Window& move = w.form("Move1");
        ASSERT_TRUE(move.visible());
        const tk::CellScreen& s = w.screen();
        for (int r = move.top(); r < move.top() + move.height(); ++r)
            for (int c = move.left(); c < move.left() + move.width(); ++c)
                EXPECT_NE(s.at(r, c).fore, kDarkGrey) << r << "," << c;
        EXPECT_EQ(lookOf(w, qv::Move1::lblMoveBody(0)).letter, kAccess);  // "&Directory:"
        checked = true;
        w.press(tk::Key::Esc);
    }});
    EXPECT_TRUE(steps.runAfter([&] { w.alt('M'); }));
    EXPECT_TRUE(checked);
}

}  // namespace
