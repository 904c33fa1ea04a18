// A window's own keys: its handlers see each key before its controls, whatever has the focus, in
// the order they were added, until one takes it; a key none takes goes on as before.
#include "toolkit/text_box.h"
#include "toolkit_fixture.h"

namespace tktest {
namespace {

const std::string kWindow = formHeader("W") + control("txtName", "textbox", 0, 0, 1, 20, 0) +
                            control("cmdOk", "button", 2, 0, 3, 10, 1, "caption = \"OK\"\ndefault = true");

class WindowKeys : public ToolkitTest {
protected:
    void SetUp() override {
        addForm("W", kWindow);
        record("W", {"cmdOk"}, {tk::Event::Click});
        recordKeys("W", "txtName");
        for (tk::Key taken : {tk::Key::F1, tk::Key::F2}) {
            app.handlers("W").onWindowKey([this, taken](const tk::KeyEvent& k) {
                log.push_back("window sees " + std::to_string(static_cast<int>(k.key)));
                return k.key == taken;
            });
        }
        app.show("W");
    }
};

TEST_F(WindowKeys, ATakenKeyReachesNoControlAndTheFirstToTakeItEndsTheRound) {
    press(tk::Key::F1);
    const std::string f1 = std::to_string(static_cast<int>(tk::Key::F1));
    EXPECT_EQ(log, std::vector<std::string>{"window sees " + f1});
    log.clear();
    press(tk::Key::F2);
    const std::string f2 = std::to_string(static_cast<int>(tk::Key::F2));
    EXPECT_EQ(log, (std::vector<std::string>{"window sees " + f2, "window sees " + f2}));
}

TEST_F(WindowKeys, AKeyNoneTakesGoesOnToTheControlsAsBefore) {
    typeKeys("a");
    press(tk::Key::Enter);
    const std::string ch = std::to_string(static_cast<int>(tk::Key::Char));
    const std::string enter = std::to_string(static_cast<int>(tk::Key::Enter));
    EXPECT_EQ(log, (std::vector<std::string>{"window sees " + ch, "window sees " + ch, "txtName key 97",
                                             "window sees " + enter, "window sees " + enter, "cmdOk click"}));
    EXPECT_EQ(get<tk::TextBox>("W", "txtName").text(), "a");
}

// Only the active window's handlers see a key: the one below has none for it.
TEST_F(WindowKeys, TheKeysOfTheActiveWindowAloneAreAsked) {
    addForm("V", formHeader("V", 5, 5, 10, 30) + control("txtOther", "textbox", 0, 0, 1, 20, 0));
    recordKeys("V", "txtOther");
    app.show("V");
    press(tk::Key::F1);
    typeKeys("b");
    EXPECT_EQ(log, std::vector<std::string>{"txtOther key 98"});
}

}  // namespace
}  // namespace tktest
