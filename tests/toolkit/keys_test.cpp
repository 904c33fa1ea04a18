// Keys: Enter, Esc and Space routing; key press raised before the key acts and swallowed by 0;
// Backspace as 8; keys that raise no key press; typing over a selection; access keys; the
// default button and its moves.
#include "toolkit/check_box.h"
#include "toolkit/combo_box.h"
#include "toolkit/command_button.h"
#include "toolkit/text_box.h"
#include "toolkit_fixture.h"

namespace tktest {
namespace {

// Tab indices follow the layout, and each label comes just before the field it names, since a
// label's access key passes the focus on to the next control that can take it. The access letters
// n, k, l, o and t are all different; Cancel has none.
const std::string kDialog = formHeader("D") +
    control("lblName", "label", 0, 0, 1, 10, 0, "caption = \"&Name:\"") +
    control("txtName", "textbox", 0, 12, 1, 20, 1) +
    control("lblKind", "label", 1, 0, 1, 10, 2, "caption = \"&Kind:\"") +
    control("cmbKind", "combo", 1, 12, 1, 20, 3) +
    control("chkLoop", "checkbox", 2, 0, 1, 20, 4, "caption = \"&Loop\"") +
    control("cmdOk", "button", 4, 0, 3, 10, 5, "caption = \"&OK\"\ndefault = true") +
    control("cmdCancel", "button", 4, 12, 3, 10, 6, "caption = \"Cancel\"\ncancel = true") +
    control("cmdOther", "button", 4, 24, 3, 10, 7, "caption = \"O&ther\"");

// The dialog is already shown when a test starts, with the focus in txtName. The log takes clicks
// of the buttons, the check box and the drop-down, but key presses of txtName, cmbKind and
// cmdOther only.
class Keys : public ToolkitTest {
protected:
    void SetUp() override {
        addForm("D", kDialog);
        record("D", {"cmdOk", "cmdCancel", "cmdOther", "chkLoop", "cmbKind"}, {tk::Event::Click});
        recordKeys("D", "txtName");
        recordKeys("D", "cmbKind");
        recordKeys("D", "cmdOther");
        app.show("D");
        auto& kinds = get<tk::ComboBox>("D", "cmbKind");
        // Adding items selects none of them: listIndex() stays -1 until a key or a letter chooses
        // one.
        for (const char* k : {"alpha", "beta", "gamma"}) kinds.addItem(k);
    }
    tk::TextBox& name() { return get<tk::TextBox>("D", "txtName"); }
    tk::CommandButton& button(const char* n) { return get<tk::CommandButton>("D", n); }
    // While these flags are set, Enter and Esc go to the two buttons. Tests that want them to
    // reach the focused control as key presses take the flags away first.
    void removeButtonFlags() {
        button("cmdOk").setDefault(false);
        button("cmdCancel").setCancel(false);
    }
};

// The focus is in txtName, whose key presses are recorded, yet no "txtName key 13" appears: the
// default button takes Enter before the control does.
TEST_F(Keys, EnterClicksTheDefaultButtonAndTheControlSeesNoKeyPress) {
    press(tk::Key::Enter);
    EXPECT_EQ(log, std::vector<std::string>({"cmdOk click"}));
}

// A focused button comes before the default one, so cmdOk is not clicked. Unlike the default
// button's Enter, this one raises a key press first.
TEST_F(Keys, EnterOnAFocusedButtonClicksThatButton) {
    button("cmdOther").setFocus();
    press(tk::Key::Enter);
    EXPECT_EQ(log, std::vector<std::string>({"cmdOther key 13", "cmdOther click"}));
}

TEST_F(Keys, EnterWithoutADefaultButtonIsKeyPress13) {
    removeButtonFlags();
    press(tk::Key::Enter);
    EXPECT_EQ(log, std::vector<std::string>({"txtName key 13"}));
}

// A disabled default button counts as none, so Enter goes on to the focused text box.
TEST_F(Keys, DisabledDefaultButtonIsNotClicked) {
    button("cmdOk").setEnabled(false);
    press(tk::Key::Enter);
    EXPECT_EQ(log, std::vector<std::string>({"txtName key 13"}));
}

TEST_F(Keys, EnterInAnOpenDropDownChoosesInsteadOfTheDefaultButton) {
    auto& kinds = get<tk::ComboBox>("D", "cmbKind");
    kinds.setFocus();
    backend.key(tk::Key::Down, true);  // Alt+Down opens
    backend.key(tk::Key::Down);
    // In the open list the two Downs move a highlight only, from none to the first and then the
    // second item. The selection stays at -1 and nothing is logged until Enter makes it 1.
    backend.key(tk::Key::Down);
    run();
    EXPECT_TRUE(kinds.dropped());
    EXPECT_EQ(kinds.listIndex(), -1);
    EXPECT_TRUE(log.empty());
    press(tk::Key::Enter);
    EXPECT_FALSE(kinds.dropped());
    EXPECT_EQ(kinds.listIndex(), 1);
    // One Enter raises the key press, closes the list and clicks the drop-down; cmdOk, though
    // still the default, is not clicked.
    EXPECT_EQ(log, std::vector<std::string>({"cmbKind key 13", "cmbKind click"}));
}

// The open list uses up the first Esc, so the dialog's Cancel button needs a second one. Neither
// raises a key press on the drop-down.
TEST_F(Keys, EscClosesAnOpenDropDownFirstThenClicksCancel) {
    auto& kinds = get<tk::ComboBox>("D", "cmbKind");
    kinds.setFocus();
    press(tk::Key::F4);
    EXPECT_TRUE(kinds.dropped());
    press(tk::Key::Esc);
    EXPECT_FALSE(kinds.dropped());
    EXPECT_TRUE(log.empty());
    press(tk::Key::Esc);
    EXPECT_EQ(log, std::vector<std::string>({"cmdCancel click"}));
}

TEST_F(Keys, EscWithoutACancelButtonIsKeyPress27AndNothingMore) {
    removeButtonFlags();
    press(tk::Key::Esc);
    EXPECT_EQ(log, std::vector<std::string>({"txtName key 27"}));
    EXPECT_TRUE(form("D").visible());
}

TEST_F(Keys, SpaceClicksAButtonTogglesACheckBoxAndIsACharacterElsewhere) {
    typeKeys(" ");
    EXPECT_EQ(name().text(), " ");
    EXPECT_EQ(log, std::vector<std::string>({"txtName key 32"}));
    log.clear();
    button("cmdOther").setFocus();
    typeKeys(" ");
    EXPECT_EQ(log, std::vector<std::string>({"cmdOther key 32", "cmdOther click"}));
    log.clear();
    auto& loop = get<tk::CheckBox>("D", "chkLoop");
    loop.setFocus();
    typeKeys(" ");
    EXPECT_EQ(loop.value(), 1);
    typeKeys(" ");
    EXPECT_EQ(loop.value(), 0);
    // The check box's key presses are not recorded, so each Space leaves just its click here.
    EXPECT_EQ(log, std::vector<std::string>({"chkLoop click", "chkLoop click"}));
}

TEST_F(Keys, BackspaceIsCode8AndEditingKeysRaiseNoKeyPress) {
    typeKeys("abc");
    log.clear();
    // None of these changes the text: Delete comes right after End, where there is nothing to its
    // right. All of "abc" is left for the three Backspaces below, which empty the box.
    for (tk::Key k : {tk::Key::Left, tk::Key::Right, tk::Key::Home, tk::Key::End, tk::Key::Delete,
                      tk::Key::Up, tk::Key::Down})
        press(k);
    EXPECT_TRUE(log.empty());
    press(tk::Key::Backspace);
    typeKeys("\x7f\x08");  // DEL and Ctrl+H as characters are Backspace too
    EXPECT_EQ(log, std::vector<std::string>({"txtName key 8", "txtName key 8", "txtName key 8"}));
    EXPECT_EQ(name().text(), "");
}

TEST_F(Keys, KeyPressComesBeforeTheKeyActsAndZeroSwallowsIt) {
    // The code is passed by reference, and what the handler leaves in it is what gets typed. 'a'
    // becomes 'A', 'x' is dropped, and so both 'x' and 'b' find "A" in the box.
    app.handlers("D").onKeyPress("txtName", [&](int, int& code) {
        log.push_back("text then: " + name().text());
        if (code == 'x') code = 0;
        if (code == 'a') code = 'A';
    });
    name().setText("");
    typeKeys("axb");
    EXPECT_EQ(name().text(), "Ab");
    EXPECT_EQ(log, std::vector<std::string>({"text then: ", "text then: A", "text then: A"}));
}

// The window's own key handler sees each key before the toolkit and the controls do; a key it
// takes goes no further, one it leaves goes on as always.
TEST_F(Keys, TheWindowsKeyHandlerSeesEveryKeyFirstAndMayTakeIt) {
    app.handlers("D").onWindowKey([&](const tk::KeyEvent& k) {
        log.push_back("window key " + std::to_string(k.key == tk::Key::Char ? k.ch : 0));
        // Returning true takes the key. So 'x' raises no key press and Enter does not click cmdOk,
        // while Alt+O is let through and clicks it.
        return k.key == tk::Key::Enter || (k.key == tk::Key::Char && k.ch == 'x');
    });
    name().setText("");
    typeKeys("axb");
    press(tk::Key::Enter);
    altKey('o');
    EXPECT_EQ(name().text(), "ab");
    EXPECT_EQ(log, std::vector<std::string>({"window key 97", "txtName key 97", "window key 120", "window key 98",
                                             "txtName key 98", "window key 0", "window key 111", "cmdOk click"}));
}

TEST_F(Keys, SwallowedEnterAndBackspaceDoNothing) {
    // With the default button gone, Enter reaches the text box and its handler instead of cmdOk.
    removeButtonFlags();
    app.handlers("D").onKeyPress("txtName", [&](int, int& code) { code = 0; });
    typeKeys("abc");
    // Text set by code does not pass through the key press handler, so there is something here for
    // Backspace to delete, were it not swallowed.
    name().setText("abc");
    press(tk::Key::Backspace);
    press(tk::Key::Enter);
    EXPECT_EQ(name().text(), "abc");
}

// A box with a longest length takes typing up to it, over a selection too, and beeps for the
// rest; the program's own text is not limited.
TEST_F(Keys, TypingBeyondTheLongestLengthIsRefusedWithABeep) {
    name().maxLength = 5;
    name().setText("");
    // "abcde" fills the box; 'f' and 'g' are refused with one beep each.
    typeKeys("abcdefg");
    EXPECT_EQ(name().text(), "abcde");
    EXPECT_EQ(backend.bells, 2);
    name().setSelStart(1);
    name().setSelLength(2);
    // The selection is "bc". 'X' replaces it, giving "aXde", 'Y' brings the length back to five,
    // and 'Z' is refused with the third beep.
    typeKeys("XYZ");
    EXPECT_EQ(name().text(), "aXYde");
    EXPECT_EQ(backend.bells, 3);
    name().setText("longer than five");
    EXPECT_EQ(name().text(), "longer than five");
    // Deleting is allowed even while the text is still over the limit, and does not beep.
    press(tk::Key::Backspace);
    EXPECT_EQ(name().text(), "longer than fiv");
    EXPECT_EQ(backend.bells, 3);
}

TEST_F(Keys, TypingReplacesTheSelectionAndBackspaceDeletesIt) {
    name().setText("hello world");
    name().setSelStart(6);
    name().setSelLength(5);
    EXPECT_EQ(name().selStart(), 6);
    EXPECT_EQ(name().selLength(), 5);
    // The first letter replaces "world", and the others are inserted after it.
    typeKeys("there");
    EXPECT_EQ(name().text(), "hello there");
    EXPECT_EQ(name().selLength(), 0);
    name().setSelStart(0);
    name().setSelLength(6);
    press(tk::Key::Backspace);
    EXPECT_EQ(name().text(), "there");
    press(tk::Key::End);
    press(tk::Key::Left, true);  // Shift+Left selects
    press(tk::Key::Left, true);
    // From the end at 5, two steps left select 3 to 5. selStart() is the lower end of the
    // selection, whichever way it was made.
    EXPECT_EQ(name().selStart(), 3);
    EXPECT_EQ(name().selLength(), 2);
    press(tk::Key::Delete);
    EXPECT_EQ(name().text(), "the");
}

// Change is raised for text set by code as well as for typing. For a typed letter the key press
// comes first, since its handler may still alter or drop the letter.
TEST_F(Keys, SettingTheTextRaisesChange) {
    record("D", {"txtName"}, {tk::Event::Change});
    name().setText("x");
    EXPECT_EQ(log, std::vector<std::string>({"txtName change"}));
    typeKeys("y");
    EXPECT_EQ(log, std::vector<std::string>({"txtName change", "txtName key 121", "txtName change"}));
}

TEST_F(Keys, AltLetterClicksAButtonFocusesAndTogglesACheckBoxOrFollowsALabel) {
    altKey('t');
    EXPECT_EQ(log, std::vector<std::string>({"cmdOther click"}));
    EXPECT_TRUE(focusIs("cmdOther"));
    // Access letters match in either case: 'L' finds "&Loop", as 'k' finds "&Kind:" below.
    altKey('L');
    EXPECT_TRUE(focusIs("chkLoop"));
    EXPECT_EQ(get<tk::CheckBox>("D", "chkLoop").value(), 1);
    altKey('k');
    EXPECT_TRUE(focusIs("cmbKind"));
    altKey('n');
    EXPECT_TRUE(focusIs("txtName"));
}

// From lblName the search goes forward past the disabled txtName and the label lblKind, and ends
// at cmbKind.
TEST_F(Keys, LabelAccessKeySkipsWhatCannotTakeTheFocus) {
    form("D").control("txtName").setEnabled(false);
    altKey('n');
    EXPECT_TRUE(focusIs("cmbKind"));
}

// A text box and a list have a use of their own for letters, so there an access key needs Alt. A
// check box has none, and 'o' alone clicks OK.
TEST_F(Keys, BareLetterIsAnAccessKeyOnlyWhileAButtonOrCheckBoxHasTheFocus) {
    typeKeys("t");
    EXPECT_EQ(name().text(), "t");
    EXPECT_EQ(log, std::vector<std::string>({"txtName key 116"}));
    log.clear();
    get<tk::CheckBox>("D", "chkLoop").setFocus();
    typeKeys("o");
    EXPECT_EQ(log, std::vector<std::string>({"cmdOk click"}));
    log.clear();
    get<tk::ComboBox>("D", "cmbKind").setFocus();
    typeKeys("g");  // in a list a letter jumps to an item
    EXPECT_EQ(get<tk::ComboBox>("D", "cmbKind").listIndex(), 2);
    EXPECT_EQ(log, std::vector<std::string>({"cmbKind key 103", "cmbKind click"}));
}

// A closed drop-down selects at once, with a click for each move, while an open one waits for
// Enter. The arrows raise no key press.
TEST_F(Keys, ArrowsInAClosedDropDownMoveTheSelectionAndClickEachTime) {
    auto& kinds = get<tk::ComboBox>("D", "cmbKind");
    kinds.setFocus();
    press(tk::Key::Down);
    press(tk::Key::Down);
    press(tk::Key::Up);
    EXPECT_EQ(kinds.listIndex(), 0);  // none, first, second, first
    EXPECT_EQ(log, std::vector<std::string>({"cmbKind click", "cmbKind click", "cmbKind click"}));
}

// A window has one default button at most: setting the flag on cmdOther clears it on cmdOk, and
// Enter follows.
TEST_F(Keys, MakingAButtonTheDefaultTakesTheFlagFromEveryOther) {
    button("cmdOther").setDefault(true);
    EXPECT_FALSE(button("cmdOk").isDefault());
    EXPECT_EQ(form("D").defaultButton(), &button("cmdOther"));
    press(tk::Key::Enter);
    EXPECT_EQ(log, std::vector<std::string>({"cmdOther click"}));
}

TEST_F(Keys, DefaultButtonMovedByGotFocusHandlers) {
    // As dialogs do: the text field makes Other the default, the drop-down takes the flag away,
    // and the check box hands it back to OK.
    app.handlers("D").on("txtName", tk::Event::GotFocus, [&](int) { button("cmdOther").setDefault(true); });
    app.handlers("D").on("cmbKind", tk::Event::GotFocus, [&](int) { button("cmdOther").setDefault(false); });
    app.handlers("D").on("chkLoop", tk::Event::GotFocus, [&](int) { button("cmdOk").setDefault(true); });
    // The dialog was shown before these handlers were attached. Showing it again raises got focus
    // for txtName, which makes cmdOther the default.
    app.hide("D");
    app.show("D");
    press(tk::Key::Enter);
    press(tk::Key::Tab);
    // Taking the flag from cmdOther does not give it back to cmdOk; there is no default until the
    // check box's handler sets one.
    EXPECT_EQ(form("D").defaultButton(), nullptr);
    press(tk::Key::Enter);  // no default: the drop-down gets 13
    press(tk::Key::Tab);
    press(tk::Key::Enter);
    EXPECT_EQ(log, std::vector<std::string>({"cmdOther click", "cmbKind key 13", "cmdOk click"}));
}

// The corner cell of each button shows its box style. The focus stays in txtName throughout, so
// the double box follows the default flag, and moving the flag changes both buttons.
TEST_F(Keys, DefaultButtonIsDrawnMarked) {
    auto& ok = button("cmdOk");
    auto& other = button("cmdOther");
    EXPECT_EQ(screen().at(ok.screenRow(), ok.screenCol()).ch, 0xC9);       // a double box
    EXPECT_EQ(screen().at(other.screenRow(), other.screenCol()).ch, 0xDA);  // a single one
    other.setDefault(true);
    EXPECT_EQ(screen().at(ok.screenRow(), ok.screenCol()).ch, 0xDA);
    EXPECT_EQ(screen().at(other.screenRow(), other.screenCol()).ch, 0xC9);
}

}  // namespace
}  // namespace tktest
