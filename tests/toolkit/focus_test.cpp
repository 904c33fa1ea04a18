// Focus: the first control that can take it when a window is shown, Tab and Shift+Tab in
// tab-index order, what cannot take it (disabled, invisible, no tab stop, in a disabled frame),
// the focus moving on when its control is disabled or hidden, and the got/lost focus events.
#include "support/case_name.h"
#include "toolkit/check_box.h"
#include "toolkit/command_button.h"
#include "toolkit/frame.h"
#include "toolkit/text_box.h"
#include "toolkit_fixture.h"

namespace tktest {
namespace {

// Tab order: txtA 1, frmF 2 (holding chkF 3), cmdOff 4 (disabled), cmdHid 5 (hidden),
// cmdNoTab 6 (no tab stop), txtB 7, cmdLast 8. Created in another order than tabbed.
const std::string kForm = formHeader("F") +
    control("txtB", "textbox", 0, 40, 1, 10, 7) +
    control("txtA", "textbox", 0, 0, 1, 10, 1) +
    control("frmF", "frame", 2, 0, 5, 30, 2) +
    control("chkF", "checkbox", 0, 0, 1, 20, 3, "container = \"frmF\"\ncaption = \"Check\"") +
    control("cmdOff", "button", 8, 0, 3, 10, 4, "enabled = false") +
    control("cmdHid", "button", 8, 12, 3, 10, 5, "visible = false") +
    control("cmdNoTab", "button", 8, 24, 3, 10, 6, "tabstop = false") +
    control("cmdLast", "button", 12, 0, 3, 10, 8);

// The fixture only adds the form's description. Each test calls app.show() itself, so it can first
// change flags or attach handlers that must already be in place when the first focus is given.
class Focus : public ToolkitTest {
protected:
    void SetUp() override { addForm("F", kForm); }
    // Presses Tab, or Shift+Tab as the BackTab key, and notes the focused control after each
    // press. The focus stays where the last press left it, so a second call goes on from there.
    std::vector<std::string> tabbing(int presses, bool back = false) {
        std::vector<std::string> seen;
        for (int i = 0; i < presses; ++i) {
            press(back ? tk::Key::BackTab : tk::Key::Tab);
            seen.push_back(focusName());
        }
        return seen;
    }
};

TEST_F(Focus, ShowingFocusesTheFirstInTabOrder) {
    app.show("F");
    EXPECT_TRUE(focusIs("txtA"));
}

TEST_F(Focus, TabSkipsDisabledInvisibleAndNonTabStops) {
    app.show("F");
    // From txtA (1) the frame at 2 is passed over for the check box inside it, 4 to 6 are skipped,
    // and after cmdLast (8) the order wraps to txtA.
    EXPECT_EQ(tabbing(4), std::vector<std::string>({"chkF", "txtB", "cmdLast", "txtA"}));
    // The run above ended on txtA, the first stop, so going back wraps to cmdLast at once.
    EXPECT_EQ(tabbing(4, true), std::vector<std::string>({"cmdLast", "txtB", "chkF", "txtA"}));
}

TEST_F(Focus, ShiftTabGoesBackToo) {
    app.show("F");
    // Shift+Tab can also arrive as a plain Tab with the shift flag set; it must act like BackTab,
    // which tabbing() sends.
    backend.key(tk::Key::Tab, false, true);
    run();
    EXPECT_TRUE(focusIs("cmdLast"));
}

TEST_F(Focus, DisabledFrameBlocksItsChildrenWhateverTheirOwnFlag) {
    // Both changes come before the window is shown, so they decide the first focus: txtA is hidden
    // and chkF is blocked by its frame, which leaves txtB.
    form("F").control("frmF").setEnabled(false);
    form("F").control("txtA").setVisible(false);
    app.show("F");
    EXPECT_TRUE(focusIs("txtB"));
    EXPECT_EQ(tabbing(2), std::vector<std::string>({"cmdLast", "txtB"}));
    auto& check = get<tk::CheckBox>("F", "chkF");
    // enabled() tells the control's own flag, still true here; canFocus() takes the frame into
    // account too. Code that asks whether a control can be used must not rely on enabled() alone.
    EXPECT_TRUE(check.enabled());
    EXPECT_FALSE(check.canFocus());
    clickControl(check);
    EXPECT_EQ(check.value(), 0);
    EXPECT_TRUE(focusIs("txtB"));
    check.setFocus();
    EXPECT_TRUE(focusIs("txtB"));
}

// Controls of one tab index take their turns in the order they were made, Shift+Tab the other
// way round; from a control that is no tab stop (focused by a click) Tab goes on from its place.
TEST_F(Focus, EqualTabIndicesGoInTheOrderTheControlsWereMade) {
    addForm("Same", formHeader("Same") + control("txtC", "textbox", 0, 0, 1, 10, 1) +
                        control("txtA", "textbox", 2, 0, 1, 10, 1) +
                        control("cmdNo", "button", 4, 0, 3, 10, 1, "tabstop = false") +
                        control("txtB", "textbox", 8, 0, 1, 10, 1) +
                        control("txtZ", "textbox", 10, 0, 1, 10, 0));
    app.show("Same");
    EXPECT_TRUE(focusIs("txtZ"));
    // txtZ has index 0 and comes first although it was made last. The four others share index 1,
    // so they follow in the order made, without cmdNo.
    EXPECT_EQ(tabbing(4), std::vector<std::string>({"txtC", "txtA", "txtB", "txtZ"}));
    EXPECT_EQ(tabbing(4, true), std::vector<std::string>({"txtB", "txtA", "txtC", "txtZ"}));
    // cmdNo was made between txtA and txtB, so from it Tab leads to txtB and Shift+Tab to txtA,
    // though cmdNo is never a stop itself.
    clickControl(form("Same").control("cmdNo"), 1, 1);
    ASSERT_TRUE(focusIs("cmdNo"));
    EXPECT_EQ(tabbing(1), std::vector<std::string>({"txtB"}));
    clickControl(form("Same").control("cmdNo"), 1, 1);
    EXPECT_EQ(tabbing(1, true), std::vector<std::string>({"txtA"}));
}

// The tabstop flag keeps a control out of the Tab order only; a click or setFocus() still reaches
// it.
TEST_F(Focus, ClickOrCodeMayFocusANonTabStop) {
    app.show("F");
    clickControl(form("F").control("cmdNoTab"), 1, 1);
    EXPECT_TRUE(focusIs("cmdNoTab"));
    form("F").control("cmdLast").setFocus();
    EXPECT_TRUE(focusIs("cmdLast"));
}

TEST_F(Focus, LostFocusComesBeforeGotFocus) {
    // Recording starts before the window is shown, so the log also holds the got focus event that
    // showing raises for txtA.
    record("F", {"txtA", "chkF", "txtB"}, {tk::Event::GotFocus, tk::Event::LostFocus});
    app.show("F");
    press(tk::Key::Tab);
    EXPECT_EQ(log, std::vector<std::string>({"txtA gotfocus", "txtA lostfocus", "chkF gotfocus"}));
}

// One way for chkF to lose the focus. The lambdas below capture nothing, so they convert to this
// plain function pointer.
struct Removal {
    const char* what;
    void (*remove)(tk::Window&);
};

class FocusMovesOn : public Focus, public ::testing::WithParamInterface<Removal> {};

TEST_P(FocusMovesOn, WhenTheFocusedControlCannotKeepIt) {
    record("F", {"txtA", "chkF"}, {tk::Event::GotFocus, tk::Event::LostFocus});
    app.show("F");
    form("F").control("chkF").setFocus();
    // Drops the events of showing the window and of moving to chkF, so that only those caused by
    // the removal remain.
    log.clear();
    GetParam().remove(form("F"));
    // The focus moves forward from place 3, past the unusable 4 to 6, to txtB. It does not start
    // again at txtA, whose got focus event would show in the log.
    EXPECT_TRUE(focusIs("txtB")) << focusName();
    EXPECT_EQ(log, std::vector<std::string>({"chkF lostfocus"}));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FocusMovesOn,
    ::testing::Values(Removal{"disabled", [](tk::Window& w) { w.control("chkF").setEnabled(false); }},
                      Removal{"hidden", [](tk::Window& w) { w.control("chkF").setVisible(false); }},
                      Removal{"frame disabled", [](tk::Window& w) { w.control("frmF").setEnabled(false); }},
                      Removal{"frame hidden", [](tk::Window& w) { w.control("frmF").setVisible(false); }}),
    qvtest::NamedByWhat());

TEST_F(Focus, WindowShownAgainKeepsItsFocusAndRaisesGotFocus) {
    app.show("F");
    form("F").control("txtB").setFocus();
    app.hide("F");
    // Recorded only after the first showing, so the log holds the second one alone. txtA is
    // watched too: it must not get the focus on the way to txtB.
    record("F", {"txtA", "txtB"}, {tk::Event::GotFocus});
    app.show("F");
    EXPECT_TRUE(focusIs("txtB"));
    EXPECT_EQ(log, std::vector<std::string>({"txtB gotfocus"}));
}

TEST_F(Focus, FocusedTextBoxShowsTheCaretAndButtonsAreMarked) {
    app.show("F");
    auto& a = get<tk::TextBox>("F", "txtA");
    a.setText("abc");
    const tk::CellScreen& s = screen();
    EXPECT_TRUE(s.cursorVisible);
    EXPECT_EQ(s.cursorRow, a.screenRow());
    // With "abc" set, the caret stands after the last character, three cells from the box's left
    // edge.
    EXPECT_EQ(s.cursorCol, a.screenCol() + 3);
    auto& last = form("F").control("cmdLast");
    // The middle row of the three-row button, read before and after it takes the focus. Its two
    // end cells carry the mark.
    std::string unfocused = textAt(last.screenRow() + 1, last.screenCol(), 10);
    last.setFocus();
    EXPECT_FALSE(screen().cursorVisible);
    std::string focused = textAt(last.screenRow() + 1, last.screenCol(), 10);
    EXPECT_NE(focused, unfocused);
    EXPECT_EQ(focused.front(), 16);
    EXPECT_EQ(focused.back(), 17);
}

}  // namespace
}  // namespace tktest
