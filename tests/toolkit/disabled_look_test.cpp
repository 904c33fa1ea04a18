// The disabled look: a control that is switched off (or sits in a switched-off frame) draws its
// caption, text or items in dark grey on its own background, without the access-key colour, the
// default border or the focus mark; switched on again it looks as before.
#include "toolkit/combo_box.h"
#include "toolkit/command_button.h"
#include "toolkit/list_box.h"
#include "toolkit/text_box.h"
#include "toolkit_fixture.h"

namespace tktest {
namespace {

constexpr std::uint8_t kDarkGrey = 8;

// Each kind, its caption (or text, or first item) at a known cell.
struct Kind {
    const char* name;
    const char* kind;
    int height, width;
    const char* extra;
    int textRow, textCol;  // where the shown text starts, inside the control
    const char* text;
};

const Kind kKinds[] = {
    {"lblA", "label", 1, 12, "caption = \"&Files:\"\nback = 15", 0, 0, "Files:"},
    {"cmdA", "button", 3, 12, "caption = \"&Play\"\nback = 3", 1, 4, "Play"},
    {"chkA", "checkbox", 1, 12, "caption = \"&Loop\"", 0, 4, "Loop"},
    {"frmA", "frame", 3, 12, "caption = \"&Group\"", 0, 2, "Group"},
    {"txtA", "textbox", 1, 12, "", 0, 0, "typed"},
    {"lstA", "listbox", 3, 12, "", 0, 0, "first"},
    {"cmbA", "combo", 1, 12, "", 0, 0, "first"},
};

class DisabledLook : public ToolkitTest, public ::testing::WithParamInterface<Kind> {
protected:
    void SetUp() override {
        const Kind& k = GetParam();
        // A live button beside it holds the focus, so that the control under test has none.
        addForm("W", formHeader("W") + control(k.name, k.kind, 2, 2, k.height, k.width, 1, k.extra) +
                         control("cmdOther", "button", 10, 2, 3, 12, 0, "caption = \"Other\""));
        tk::Control& c = form("W").control(k.name);
        if (auto* t = dynamic_cast<tk::TextBox*>(&c)) t->setText(k.text);
        if (auto* l = dynamic_cast<tk::ListControl*>(&c)) {
            l->addItem(k.text);
            l->addItem("second");
            l->setListIndex(0);
        }
        app.show("W");
    }
    tk::Control& underTest() { return form("W").control(GetParam().name); }
    // The colours of the shown text, cell by cell.
    std::vector<std::pair<int, int>> textColours() {
        const Kind& k = GetParam();
        tk::Control& c = underTest();
        std::vector<std::pair<int, int>> out;
        for (std::size_t i = 0; i < std::string_view(k.text).size(); ++i) {
            const tk::Cell& cell = screen().at(c.screenRow() + k.textRow, c.screenCol() + k.textCol + int(i));
            out.emplace_back(cell.fore, cell.back);
        }
        return out;
    }
};

TEST_P(DisabledLook, TextTurnsDarkGreyOnItsOwnBackgroundAndBack) {
    const Kind& k = GetParam();
    tk::Control& c = underTest();
    ASSERT_EQ(textAt(c.screenRow() + k.textRow, c.screenCol() + k.textCol, int(std::string_view(k.text).size())), k.text);
    const std::vector<std::pair<int, int>> live = textColours();
    c.setEnabled(false);
    const std::vector<std::pair<int, int>> greyed(live.size(), {kDarkGrey, c.back()});
    EXPECT_EQ(textColours(), greyed);
    c.setEnabled(true);
    EXPECT_EQ(textColours(), live);
    EXPECT_NE(live, greyed);
}

TEST_P(DisabledLook, InsideADisabledFrameTheControlLooksDisabledToo) {
    const Kind& k = GetParam();
    addForm("F", formHeader("F") + control("frmOuter", "frame", 1, 1, 8, 30, 0) +
                     control(k.name, k.kind, 1, 1, k.height, k.width, 1,
                             std::string(k.extra) + "\ncontainer = \"frmOuter\""));
    tk::Control& c = form("F").control(k.name);
    if (auto* t = dynamic_cast<tk::TextBox*>(&c)) t->setText(k.text);
    if (auto* l = dynamic_cast<tk::ListControl*>(&c)) l->addItem(k.text);
    app.show("F");
    form("F").control("frmOuter").setEnabled(false);
    ASSERT_TRUE(c.enabled());
    EXPECT_EQ(screen().at(c.screenRow() + k.textRow, c.screenCol() + k.textCol).fore, kDarkGrey);
}

INSTANTIATE_TEST_SUITE_P(Kinds, DisabledLook, ::testing::ValuesIn(kKinds),
                         [](const auto& info) { return std::string(info.param.kind); });

class DisabledControls : public ToolkitTest {};

// The access letter stands in the screen-wide colour only while the control works.
TEST_F(DisabledControls, HaveNoAccessKeyColour) {
    addForm("W", formHeader("W") + control("lblA", "label", 0, 0, 1, 10, 0, "caption = \"&Files:\""));
    app.show("W");
    ASSERT_EQ(screen().at(0, 0).fore, app.settings().accessKeyColour);
    form("W").control("lblA").setEnabled(false);
    EXPECT_EQ(screen().at(0, 0).fore, kDarkGrey);
    EXPECT_EQ(screen().at(0, 1).fore, kDarkGrey);
}

// The default button's double box and the button text colour belong to a working button.
TEST_F(DisabledControls, ButtonShowsNoDefaultBorderAndNoButtonTextColour) {
    addForm("W", formHeader("W") + control("cmdA", "button", 0, 0, 3, 10, 1, "caption = \"&Play\"\ndefault = true") +
                     control("cmdB", "button", 4, 0, 3, 10, 0, "caption = \"Other\""));
    app.settings().buttonTextColour = 15;
    app.show("W");
    ASSERT_EQ(screen().at(0, 0).ch, 0xC9);  // double corner
    ASSERT_EQ(screen().at(1, 3).fore, 15);
    form("W").control("cmdA").setEnabled(false);
    EXPECT_TRUE(form("W").get<tk::CommandButton>("cmdA").isDefault());  // the flag itself stays
    EXPECT_EQ(screen().at(0, 0).ch, 0xDA);                               // single corner
    EXPECT_EQ(screen().at(1, 3).fore, kDarkGrey);
    EXPECT_EQ(screen().at(1, 4).fore, kDarkGrey);
}

// A focused button loses its pointers with its focus when it is switched off.
TEST_F(DisabledControls, ShowNoFocusMark) {
    addForm("W", formHeader("W") + control("cmdA", "button", 0, 0, 3, 10, 0, "caption = \"Play\"") +
                     control("cmdB", "button", 4, 0, 3, 10, 1, "caption = \"Other\""));
    app.show("W");
    ASSERT_EQ(screen().at(1, 0).ch, 16);
    form("W").control("cmdA").setEnabled(false);
    EXPECT_EQ(screen().at(1, 0).ch, 0xB3);
    EXPECT_EQ(screen().at(5, 0).ch, 16);
}

// A disabled list keeps its selection but does not show it: every row is plain grey.
TEST_F(DisabledControls, ListShowsNoSelectionBar) {
    addForm("W", formHeader("W") + control("lstA", "listbox", 0, 0, 3, 10, 0));
    auto& l = form("W").get<tk::ListBox>("lstA");
    l.addItem("one");
    l.addItem("two");
    l.setListIndex(1);
    app.show("W");
    ASSERT_NE(screen().at(1, 0).back, 7);
    l.setEnabled(false);
    EXPECT_EQ(l.listIndex(), 1);
    for (int row = 0; row < 2; ++row)
        EXPECT_EQ((std::pair<int, int>(screen().at(row, 0).fore, screen().at(row, 0).back)),
                  (std::pair<int, int>(kDarkGrey, 7))) << row;
}

}  // namespace
}  // namespace tktest
