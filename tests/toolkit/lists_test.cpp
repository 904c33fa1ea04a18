// Lists: the selected index raising click inside the setting call, items added and removed
// without events, mouse selection, double-click timing, the wheel, and the drop-down by mouse.
#include "toolkit/combo_box.h"
#include "toolkit/list_box.h"
#include "toolkit_fixture.h"

namespace tktest {
namespace {

// These tests drive one window through both the controls' own methods and scripted mouse and key
// input, then check the selection, the drawn cells and the event log. lstA covers screen rows 2 to
// 6 from column 4, cmbB's closed row is 10, and lstC stands to the right at column 40. Scripted
// input acts only once the fixture's run() has dispatched it, and time passes only when a test
// advances the clock.
const std::string kForm = formHeader("L") +
    control("lstA", "listbox", 2, 4, 5, 20, 0) +
    control("cmbB", "combo", 10, 4, 1, 20, 1) +
    control("lstC", "listbox", 2, 40, 5, 20, 2);

// Each test starts with item0 to item19 in lstA, so an item's text gives its index, three items in
// cmbB and none in lstC. The log holds only click and double-click, since no other events are
// recorded.
class Lists : public ToolkitTest {
protected:
    void SetUp() override {
        addForm("L", kForm);
        record("L", {"lstA", "cmbB", "lstC"}, {tk::Event::Click, tk::Event::DblClick});
        app.show("L");
        for (int i = 0; i < 20; ++i) list().addItem("item" + std::to_string(i));
        for (const char* s : {"one", "two", "three"}) combo().addItem(s);
    }
    tk::ListBox& list() { return get<tk::ListBox>("L", "lstA"); }
    tk::ComboBox& combo() { return get<tk::ComboBox>("L", "cmbB"); }
};

TEST_F(Lists, SettingTheSelectedIndexRaisesClickInsideTheCall) {
    // -2 is neither an item nor the -1 of no selection, so finding it unchanged proves the handler
    // did not run.
    int seen = -2;
    app.handlers("L").on("lstA", tk::Event::Click, [&](int) { seen = list().listIndex(); });
    list().setListIndex(3);
    EXPECT_EQ(seen, 3);  // already seen when the call returns
    seen = -2;
    list().setListIndex(3);  // the same value too
    EXPECT_EQ(seen, 3);
    list().setListIndex(-1);
    EXPECT_EQ(seen, -1);
    seen = -2;
    // With 20 items the last index is 19, so 20 is the first one past the end.
    list().setListIndex(20);  // outside the list: nothing
    EXPECT_EQ(seen, -2);
    EXPECT_EQ(list().listIndex(), -1);
}

TEST_F(Lists, ComboSelectedIndexRaisesClickInsideTheCall) {
    combo().setListIndex(2);
    EXPECT_EQ(log, std::vector<std::string>({"cmbB click"}));
    EXPECT_NE(rowText(10).find("three"), std::string::npos);
}

TEST_F(Lists, AddingAndRemovingRaiseNothingAndRemovingTheSelectionLeavesNone) {
    list().setListIndex(5);
    // Drops the click that setting the index has just logged, so the final check covers only
    // adding, removing and clearing.
    log.clear();
    list().removeItem(2);
    // The selection stays with its item: item5 moves from index 5 to 4 when item2 above it goes.
    EXPECT_EQ(list().listIndex(), 4);
    EXPECT_EQ(list().item(4), "item5");
    list().removeItem(4);
    EXPECT_EQ(list().listIndex(), -1);
    list().addItem("new");
    list().clear();
    EXPECT_EQ(list().listCount(), 0);
    EXPECT_TRUE(log.empty());
}

TEST_F(Lists, ClickSelectsAndASecondClickInTimeDoubleClicks) {
    tk::ListBox& l = list();
    clickControl(l, 2);
    EXPECT_EQ(l.listIndex(), 2);
    EXPECT_TRUE(focusIs("lstA"));
    clock.advance(std::chrono::milliseconds(100));
    clickControl(l, 2);
    EXPECT_EQ(log, std::vector<std::string>({"lstA click", "lstA click", "lstA dblclick"}));
    log.clear();
    clickControl(l, 2);  // a third click starts a new pair
    EXPECT_EQ(log, std::vector<std::string>({"lstA click"}));
}

TEST_F(Lists, SlowSecondClickOrAnotherItemIsNoDoubleClick) {
    tk::ListBox& l = list();
    clickControl(l, 1);
    clock.advance(app.doubleClickTime + std::chrono::milliseconds(1));
    clickControl(l, 1);
    // The clock has not moved since the click before, so only the different item keeps these two
    // from pairing.
    clickControl(l, 2);
    EXPECT_EQ(log, std::vector<std::string>({"lstA click", "lstA click", "lstA click"}));
}

// The double-click time is the longest gap that still makes a pair: a second click exactly then
// double-clicks, one a millisecond later does not.
TEST_F(Lists, ASecondClickAtExactlyTheDoubleClickTimeDoubleClicks) {
    tk::ListBox& l = list();
    for (const auto gap : {app.doubleClickTime, app.doubleClickTime + std::chrono::milliseconds(1)}) {
        log.clear();
        clock.advance(app.doubleClickTime * 2);  // no pair with the last click of the round before
        clickControl(l, 1);
        clock.advance(gap);
        clickControl(l, 1);
        const bool pair = gap == app.doubleClickTime;
        EXPECT_EQ(log, pair ? std::vector<std::string>({"lstA click", "lstA click", "lstA dblclick"})
                            : std::vector<std::string>({"lstA click", "lstA click"}))
            << gap.count() << " ms";
    }
}

TEST_F(Lists, DoubleClickNeedsTheSameList) {
    // lstC starts empty and needs an item for the click to land on.
    get<tk::ListBox>("L", "lstC").addItem("c0");
    clickControl(list(), 0);
    // Same row index and no time between the clicks: only the list differs.
    clickControl(form("L").control("lstC"), 0);
    EXPECT_EQ(log, std::vector<std::string>({"lstA click", "lstC click"}));
}

TEST_F(Lists, WheelScrollsAndOnlyTheRowsInViewAreDrawn) {
    tk::ListBox& l = list();
    EXPECT_EQ(textAt(2, 4, 5), "item0");
    backend.wheel(3, 6, false);
    run();
    // One wheel step moves three rows and leaves the selection alone.
    EXPECT_EQ(l.topIndex(), 3);
    EXPECT_EQ(textAt(2, 4, 5), "item3");
    EXPECT_EQ(l.listIndex(), -1);
    backend.wheel(3, 6, true);
    // Two steps up from 3 would reach -3; the top stops at 0.
    backend.wheel(3, 6, true);
    run();
    EXPECT_EQ(l.topIndex(), 0);
}

TEST_F(Lists, KeepsTheSelectedItemInViewAndDrawsItHighlighted) {
    tk::ListBox& l = list();
    l.setFocus();
    l.setListIndex(12);
    // The list scrolls just far enough to put item 12 on its last of five rows: 12 - 4 = 8, drawn
    // on screen row 2 + 4 = 6.
    EXPECT_EQ(l.topIndex(), 8);
    EXPECT_EQ(textAt(6, 4, 6), "item12");
    const tk::Cell& c = screen().at(6, 4);
    EXPECT_EQ(c.fore, l.back());  // inverse while focused
    EXPECT_EQ(c.back, l.fore());
    press(tk::Key::End);
    EXPECT_EQ(l.listIndex(), 19);
    press(tk::Key::PageUp);
    // A page is one row less than the height: 19 - 4 = 15.
    EXPECT_EQ(l.listIndex(), 15);
    typeKeys("i");  // the next item starting with the letter
    // Every item starts with "i", so the search must begin after the selected one to reach 16.
    EXPECT_EQ(l.listIndex(), 16);
}

TEST_F(Lists, DropDownOpensByClickAndAClickOnAnItemChooses) {
    tk::ComboBox& c = combo();
    clickControl(c);
    EXPECT_TRUE(c.dropped());
    EXPECT_EQ(textAt(11, 4, 3), "one");  // the open list under the box
    EXPECT_EQ(textAt(13, 4, 5), "three");
    // The open list starts on row 11, so row 13 is index 2.
    clickAt(13, 6);
    EXPECT_FALSE(c.dropped());
    EXPECT_EQ(c.listIndex(), 2);
    EXPECT_EQ(log, std::vector<std::string>({"cmbB click"}));
}

TEST_F(Lists, ClickOutsideAnOpenDropDownOnlyClosesIt) {
    tk::ComboBox& c = combo();
    clickControl(c);
    // The click that closes the list is used up: lstA gets neither the selection nor the focus.
    clickControl(list(), 1);
    EXPECT_FALSE(c.dropped());
    EXPECT_EQ(list().listIndex(), -1);
    EXPECT_TRUE(focusIs("cmbB"));
}

TEST_F(Lists, LosingTheFocusClosesTheDropDown) {
    tk::ComboBox& c = combo();
    c.setFocus();
    press(tk::Key::F4);
    press(tk::Key::Tab);
    EXPECT_FALSE(c.dropped());
    // Tab follows the tab order, from cmbB at 1 to lstC at 2.
    EXPECT_TRUE(focusIs("lstC"));
}

}  // namespace
}  // namespace tktest
