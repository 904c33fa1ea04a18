// The mouse on buttons and text boxes as users expect: a button clicks when the mouse button
// goes up over it, shows pressed while held there, and lets go without a click when the pointer
// leaves first; a text box keeps its caret and as much of its text as it can in view.
#include "toolkit/command_button.h"
#include "toolkit/text_box.h"
#include "toolkit_fixture.h"

namespace tktest {
namespace {

const std::string kDialog = formHeader("D") +
    control("txtName", "textbox", 0, 10, 1, 8, 0) +
    control("cmdOk", "button", 4, 0, 3, 10, 1, "caption = \"&OK\"\nback = 7\nfore = 0") +
    control("cmdExit", "button", 4, 12, 3, 10, 2, "caption = \"E&xit\"\nback = 7\nfore = 0");

class MousePress : public ToolkitTest {
protected:
    void SetUp() override {
        addForm("D", kDialog);
        record("D", {"cmdOk", "cmdExit"}, {tk::Event::Click});
        app.show("D");
    }
    tk::CommandButton& exitButton() { return get<tk::CommandButton>("D", "cmdExit"); }
    tk::TextBox& name() { return get<tk::TextBox>("D", "txtName"); }
    // The colours of the caption's first letter.
    tk::Cell captionCell(const tk::Control& c) {
        const std::string row = rowText(c.screenRow() + 1);
        return screen().at(c.screenRow() + 1, static_cast<int>(row.find('E', c.screenCol())));
    }
    void pressAt(int row, int col) {
        backend.press(row, col);
        run();
    }
    void dragTo(int row, int col) {
        backend.drag(row, col);
        run();
    }
    void releaseAt(int row, int col) {
        backend.release(row, col);
        run();
    }
    // The text the box shows.
    std::string shown() { return textAt(name().screenRow(), name().screenCol(), name().width()); }
};

TEST_F(MousePress, PressingShowsTheButtonPressedAndTheReleaseOverItClicks) {
    const int row = exitButton().screenRow() + 1, col = exitButton().screenCol() + 4;
    const tk::Cell before = captionCell(exitButton());
    pressAt(row, col);
    EXPECT_TRUE(log.empty()) << "clicked on the press";
    EXPECT_TRUE(exitButton().pressed());
    EXPECT_TRUE(focusIs("cmdExit"));
    const tk::Cell down = captionCell(exitButton());
    EXPECT_EQ(down.fore, before.back);
    EXPECT_EQ(down.back, before.fore);
    EXPECT_EQ(screen().at(exitButton().screenRow() + 1, col + 3).back, before.fore) << "the inside inverse";
    releaseAt(row, col + 2);
    EXPECT_EQ(log, std::vector<std::string>({"cmdExit click"}));
    EXPECT_FALSE(exitButton().pressed());
    EXPECT_EQ(captionCell(exitButton()), before);
}

TEST_F(MousePress, MovingOffBeforeTheReleaseCancelsAndMovingBackPressesAgain) {
    const int row = exitButton().screenRow() + 1, col = exitButton().screenCol() + 4;
    pressAt(row, col);
    dragTo(row + 5, col);
    EXPECT_FALSE(exitButton().pressed()) << "shown up while the pointer is off it";
    dragTo(row, col + 1);
    EXPECT_TRUE(exitButton().pressed());
    dragTo(row, 70);
    releaseAt(row, 70);
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(exitButton().pressed());
    // Nor does a release over another button click that one.
    pressAt(row, col);
    releaseAt(row, get<tk::CommandButton>("D", "cmdOk").screenCol() + 2);
    EXPECT_TRUE(log.empty());
}

// A release the terminal did not report (outside its window) leaves the button up at the next press.
TEST_F(MousePress, APressAfterALostReleaseLetsTheFirstButtonGo) {
    pressAt(exitButton().screenRow() + 1, exitButton().screenCol() + 4);
    tk::CommandButton& ok = get<tk::CommandButton>("D", "cmdOk");
    clickControl(ok, 1, 4);
    EXPECT_FALSE(exitButton().pressed());
    EXPECT_EQ(log, std::vector<std::string>({"cmdOk click"}));
}

TEST_F(MousePress, AButtonSwitchedOffWhileHeldDoesNotClick) {
    const int row = exitButton().screenRow() + 1, col = exitButton().screenCol() + 4;
    pressAt(row, col);
    exitButton().setEnabled(false);
    releaseAt(row, col);
    EXPECT_TRUE(log.empty());
}

TEST_F(MousePress, KeysStillClickAtOnce) {
    exitButton().setFocus();
    press(tk::Key::Enter);
    typeKeys(" ");
    EXPECT_EQ(log, std::vector<std::string>({"cmdExit click", "cmdExit click"}));
}

// The box is 8 columns wide: 7 characters and the caret after them.
TEST_F(MousePress, TypingOverALongSelectionShowsTheNewTextFromItsStart) {
    name().setFocus();
    name().setText(std::string(255, 'n'));
    name().setSelStart(0);
    name().setSelLength(255);
    EXPECT_EQ(shown(), "nnnnnnn ");  // the end, where the caret is
    typeKeys("x");
    EXPECT_EQ(shown(), "x       ");
    typeKeys("yz");
    EXPECT_EQ(shown(), "xyz     ");
}

TEST_F(MousePress, TheCaretStaysInViewAndTheEndNeedsNoMoreThanItsLength) {
    struct Step {
        tk::Key key;
        const char* shown;
        int caretCol;  // the cursor's column in the box
    };
    name().setFocus();
    name().setText("abcdefghijkl");  // the caret at the end, after the last 7 letters
    EXPECT_EQ(shown(), "fghijkl ");
    const Step steps[] = {
        {tk::Key::Home, "abcdefgh", 0},
        {tk::Key::End, "fghijkl ", 7},
        {tk::Key::Backspace, "efghijk ", 7},
        {tk::Key::Home, "abcdefgh", 0},
        {tk::Key::Delete, "bcdefghi", 0},
    };
    for (const Step& s : steps) {
        press(s.key);
        EXPECT_EQ(shown(), s.shown) << static_cast<int>(s.key);
        EXPECT_EQ(screen().cursorCol, name().screenCol() + s.caretCol) << static_cast<int>(s.key);
    }
}

}  // namespace
}  // namespace tktest
