// The scroll bars of the lists: an arrow scrolls a line (held, it repeats), the track a page, the
// thumb dragged scrolls there; none of them selects or raises click or double-click. The open
// drop-down scrolls by the wheel and its own bar; Alt+Up opens and closes it as Alt+Down does.
#include "toolkit/combo_box.h"
#include "toolkit/draw_helpers.h"
#include "toolkit/list_box.h"
#include "toolkit/mouse_router.h"
#include "toolkit_fixture.h"

namespace tktest {
namespace {

// lstA: 5 rows from row 2, its bar in column 23: arrows on rows 2 and 6, the track on 3 to 5.
const std::string kForm = formHeader("L") +
    control("lstA", "listbox", 2, 4, 5, 20, 0) +
    control("cmbB", "combo", 10, 4, 1, 20, 1);

constexpr int kBar = 23, kUp = 2, kDown = 6;

class ScrollBars : public ToolkitTest {
protected:
    void SetUp() override {
        addForm("L", kForm);
        record("L", {"lstA", "cmbB"}, {tk::Event::Click, tk::Event::DblClick});
        app.show("L");
        for (int i = 0; i < 20; ++i) list().addItem("item" + std::to_string(i));
        for (int i = 0; i < 20; ++i) combo().addItem("set" + std::to_string(i));
        list().setListIndex(0);
        combo().setListIndex(0);
        log.clear();
    }
    tk::ListBox& list() { return get<tk::ListBox>("L", "lstA"); }
    tk::ComboBox& combo() { return get<tk::ComboBox>("L", "cmbB"); }
    void pressAt(int row, int col) {
        backend.press(row, col);
        run();
    }
    void releaseAt(int row, int col) {
        backend.release(row, col);
        run();
    }
    void dragTo(int row, int col) {
        backend.drag(row, col);
        run();
    }
    // The time passes while the button stays down.
    void hold(std::chrono::milliseconds d) {
        clock.advance(d);
        app.dispatchOne(std::chrono::milliseconds(0));
    }
    std::uint8_t barCell(int row) { return screen().at(row, kBar).ch; }
};

TEST_F(ScrollBars, ClicksOnTheArrowsScrollALineAndNeverSelect) {
    clickAt(kDown, kBar);
    EXPECT_EQ(list().topIndex(), 1);
    clickAt(kDown, kBar);  // a second click in the double-click time is one more line
    EXPECT_EQ(list().topIndex(), 2);
    clickAt(kUp, kBar);
    EXPECT_EQ(list().topIndex(), 1);
    EXPECT_EQ(list().listIndex(), 0);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(textAt(2, 4, 5), "item1");
}

TEST_F(ScrollBars, AnArrowHeldDownRepeatsUntilTheButtonGoesUpOrTheListEnds) {
    pressAt(kDown, kBar);
    EXPECT_EQ(list().topIndex(), 1);
    hold(tk::MouseRouter::kFirstRepeat - std::chrono::milliseconds(1));
    EXPECT_EQ(list().topIndex(), 1) << "not before the first repeat";
    hold(std::chrono::milliseconds(1));
    EXPECT_EQ(list().topIndex(), 2);
    for (int i = 0; i < 30; ++i) hold(tk::MouseRouter::kRepeat);
    EXPECT_EQ(list().topIndex(), 15) << "the end of the list";
    releaseAt(kDown, kBar);
    pressAt(kUp, kBar);
    hold(tk::MouseRouter::kFirstRepeat);
    releaseAt(kUp, kBar);
    hold(std::chrono::seconds(2));
    EXPECT_EQ(list().topIndex(), 13) << "no repeat after the release";
    EXPECT_EQ(list().listIndex(), 0);
    EXPECT_TRUE(log.empty());
}

TEST_F(ScrollBars, TheTrackScrollsAPageTowardThePointer) {
    clickAt(5, kBar);  // below the thumb
    EXPECT_EQ(list().topIndex(), 4);
    clickAt(5, kBar);
    EXPECT_EQ(list().topIndex(), 8);
    clickAt(3, kBar);  // above it
    EXPECT_EQ(list().topIndex(), 4);
    EXPECT_EQ(list().listIndex(), 0);
    EXPECT_TRUE(log.empty());
}

TEST_F(ScrollBars, TheThumbDraggedScrollsToThatPlaceAndStaysBetweenTheArrows) {
    ASSERT_EQ(barCell(3), static_cast<std::uint8_t>(tk::glyphs::kBlock));
    pressAt(3, kBar);
    dragTo(4, kBar);
    EXPECT_EQ(list().topIndex(), 8) << "the middle of the track, the middle of the list";
    dragTo(20, 60);  // far below and off the bar
    EXPECT_EQ(list().topIndex(), 15);
    EXPECT_EQ(barCell(5), static_cast<std::uint8_t>(tk::glyphs::kBlock));
    EXPECT_EQ(barCell(kDown), static_cast<std::uint8_t>(tk::glyphs::kArrowDown));
    releaseAt(20, 60);
    EXPECT_EQ(list().listIndex(), 0);
    EXPECT_TRUE(log.empty());
    // Without drags reported, the release alone takes the thumb there.
    pressAt(5, kBar);
    releaseAt(3, kBar);
    EXPECT_EQ(list().topIndex(), 0);
}

TEST_F(ScrollBars, AtTheEndOfALongListTheThumbIsAboveTheDownArrow) {
    for (int i = 20; i < 5000; ++i) list().addItem("item" + std::to_string(i));
    list().setFocus();
    for (tk::Key k : {tk::Key::End, tk::Key::PageUp, tk::Key::End}) {
        press(k);
        EXPECT_EQ(barCell(kUp), static_cast<std::uint8_t>(tk::glyphs::kArrowUp));
        EXPECT_EQ(barCell(kDown), static_cast<std::uint8_t>(tk::glyphs::kArrowDown));
    }
    EXPECT_EQ(barCell(5), static_cast<std::uint8_t>(tk::glyphs::kBlock));
}

// The arrow and the last item share a row: a click on each in quick succession is two clicks.
TEST_F(ScrollBars, AClickOnTheBarThenOnAnItemIsNoDoubleClick) {
    clickAt(kDown, kBar);
    clickAt(kDown, 6);
    EXPECT_EQ(log, std::vector<std::string>({"lstA click"}));
    EXPECT_EQ(list().listIndex(), 5);
}

// The open list shows 8 of the 20 sets below the closed row, its bar in column 23.
TEST_F(ScrollBars, TheWheelAndTheBarScrollAnOpenDropDownWithoutChoosing) {
    clickControl(combo());
    ASSERT_TRUE(combo().dropped());
    log.clear();
    backend.wheel(13, 8, false);
    run();
    EXPECT_EQ(combo().topIndex(), 3);
    EXPECT_TRUE(combo().dropped());
    EXPECT_EQ(textAt(11, 4, 4), "set3");
    clickAt(18, kBar);  // the open list's down arrow
    EXPECT_EQ(combo().topIndex(), 4);
    clickAt(15, kBar);  // its track below the thumb
    EXPECT_EQ(combo().topIndex(), 11);
    EXPECT_TRUE(combo().dropped());
    EXPECT_EQ(combo().listIndex(), 0);
    EXPECT_TRUE(log.empty());
    clickAt(11, 6);  // an item chooses
    EXPECT_FALSE(combo().dropped());
    EXPECT_EQ(combo().listIndex(), 11);
}

TEST_F(ScrollBars, AltUpOpensAndClosesADropDownAsAltDownDoes) {
    combo().setFocus();
    for (tk::Key k : {tk::Key::Up, tk::Key::Down}) {
        backend.key(k, true);
        run();
        EXPECT_TRUE(combo().dropped());
        press(tk::Key::Down);  // the highlight
        backend.key(k, true);
        run();
        EXPECT_FALSE(combo().dropped());
    }
    EXPECT_EQ(combo().listIndex(), 2) << "closing by the key chooses the highlight";
}

}  // namespace
}  // namespace tktest
