// Drawing: word wrap of labels, alignment, the access-key and button-text colours, the desktop,
// borders and the order of the windows.
#include "display/text_wrap.h"
#include "support/case_name.h"
#include "toolkit/label.h"
#include "toolkit_fixture.h"

namespace tktest {
namespace {

// A text, the width to wrap it to, and the lines expected, without the blanks at which it was
// broken.
struct Wrap {
    const char* text;
    int width;
    std::vector<std::string> lines;
};

// Tests wrapText alone, with no window or label, so a failure here points to the wrapping and not
// to the drawing.
class WordWrap : public ::testing::TestWithParam<Wrap> {};

// wrapText gives each line as a start and a length within the text. For "one two three" in 7
// columns these are 0, 7 and 8, 5: the blank at position 7 belongs to neither line.
TEST_P(WordWrap, BreaksAtSpacesInsideTheWidth) {
    const Wrap& w = GetParam();
    std::vector<std::string> got;
    for (const tk::TextLine& l : tk::wrapText(w.text, w.width)) got.emplace_back(std::string(w.text).substr(l.start, l.length));
    EXPECT_EQ(got, w.lines) << w.text;
}

// The width is part of each case's name because one text is used with both 7 and 8 columns, and
// test names must be unique. With 8 the blank after "two" would fit but is still dropped. A word
// longer than the width is cut into full pieces, so "abcdefghij" in 4 gives "abcd", "efgh", "ij",
// and "klm" starts anew because "ij klm" needs 6. An empty text still gives one empty line.
INSTANTIATE_TEST_SUITE_P(
    Cases, WordWrap,
    ::testing::Values(Wrap{"short", 10, {"short"}}, Wrap{"", 5, {""}},
                      Wrap{"one two three", 7, {"one two", "three"}},
                      Wrap{"one two three", 8, {"one two", "three"}},
                      Wrap{"exactly ten", 11, {"exactly ten"}},
                      Wrap{"abcdefghij klm", 4, {"abcd", "efgh", "ij", "klm"}},
                      Wrap{"a  b", 1, {"a", "b"}},
                      Wrap{"line one\nline two", 20, {"line one", "line two"}},
                      Wrap{"An error occured while trying to move the file.", 16,
                           {"An error occured", "while trying to", "move the file."}}),
    [](const auto& info) { return qvtest::caseName(info.param.text) + "_in_" + std::to_string(info.param.width); });

class Drawing : public ToolkitTest {};

// Reads 11 columns of the left-aligned label, one more than its width, to see that nothing spills
// over. "aa bb cc dd" would need 11 columns, so "dd" moves to the second row.
TEST_F(Drawing, LabelTextWrapsInsideItsAreaWithItsAlignment) {
    addForm("W", formHeader("W") +
                     control("lblL", "label", 0, 0, 3, 10, 0, "caption = \"aa bb cc dd ee ff gg\"") +
                     control("lblC", "label", 4, 0, 2, 10, 1, "caption = \"abc defg\"\nalign = \"center\"") +
                     control("lblR", "label", 7, 0, 2, 10, 2, "caption = \"abc defg\"\nalign = \"right\""));
    app.show("W");
    EXPECT_EQ(textAt(0, 0, 11), "aa bb cc   ");
    EXPECT_EQ(textAt(1, 0, 11), "dd ee ff   ");
    EXPECT_EQ(textAt(2, 0, 11), "gg         ");
    EXPECT_EQ(textAt(4, 0, 10), " abc defg ");  // fits on one line: centred in 10
    EXPECT_EQ(textAt(7, 0, 10), "  abc defg");
    // At 11 characters this caption is one too long for a single row. Each line is then centred by
    // itself: (10 - 4) / 2 = 3 blanks before "abcd" and (10 - 6) / 2 = 2 before "efghij".
    form("W").control("lblC").setCaption("abcd efghij");
    EXPECT_EQ(textAt(4, 0, 10), "   abcd   ");
    EXPECT_EQ(textAt(5, 0, 10), "  efghij  ");
    form("W").control("lblR").setCaption("abcd efghij");
    EXPECT_EQ(textAt(7, 0, 10), "      abcd");
    EXPECT_EQ(textAt(8, 0, 10), "    efghij");
}

// What a label shows follows its caption and width at once: a caption that loses its access
// letter draws without one, "&&" is a plain ampersand, and a narrower label wraps anew.
TEST_F(Drawing, ALabelShowsItsNewCaptionAndWidthAfterAChange) {
    // The text colour is 0 and the access-key colour 15, so a single cell's colour tells whether
    // it was drawn as the access letter.
    addForm("W", formHeader("W") +
                     control("lblX", "label", 0, 0, 2, 10, 0, "caption = \"&Files here\"\nfore = 0\nback = 7"));
    app.show("W");
    tk::Control& label = form("W").control("lblX");
    EXPECT_EQ(textAt(0, 0, 10), "Files here");
    EXPECT_EQ(screen().at(0, 0).fore, 15) << "the access letter";
    label.setCaption("Plain");
    EXPECT_EQ(textAt(0, 0, 10), "Plain     ");
    EXPECT_EQ(screen().at(0, 0).fore, 0) << "no access letter is left over";
    // The doubled ampersand becomes one plain character at column 2, and the single one marks "b",
    // which lands at column 4 once the markers are gone.
    label.setCaption("a && &b");
    EXPECT_EQ(textAt(0, 0, 10), "a & b     ");
    EXPECT_EQ(screen().at(0, 2).fore, 0);
    EXPECT_EQ(screen().at(0, 4).fore, 15);
    label.setCaption("one two three");
    // In 5 columns "one two" no longer fits, so the text needs three lines and the label's two
    // rows show the first two. Reading 10 columns also checks that the part the label gave up is
    // blank again.
    label.setWidth(5);
    EXPECT_EQ(textAt(0, 0, 10), "one       ");
    EXPECT_EQ(textAt(1, 0, 10), "two       ");
    label.setWidth(10);
    EXPECT_EQ(textAt(0, 0, 10), "one two   ");
    EXPECT_EQ(textAt(1, 0, 10), "three     ");
}

// The border takes one column on each side, leaving 18 for the text: (18 - 4) / 2 = 7 blanks, so
// "Head" starts at column 8, the cell whose colours are checked.
TEST_F(Drawing, BorderedLabelCentresOnItsMiddleRow) {
    addForm("W", formHeader("W") +
                     control("lblH", "label", 0, 0, 3, 20, 0,
                             "caption = \"Head\"\nalign = \"center\"\nborder = \"double\"\nback = 4\nfore = 14"));
    app.show("W");
    EXPECT_EQ(textAt(1, 0, 20), "\xBA       Head       \xBA");
    // The cast is needed because char may be signed, and 0xC9 would then compare as a negative
    // number.
    EXPECT_EQ(static_cast<unsigned char>(rowText(0)[0]), 0xC9);
    EXPECT_EQ(screen().at(1, 8).fore, 14);
    EXPECT_EQ(screen().at(1, 8).back, 4);
}

// The described width of 30 gives way to the 5 characters of "Move:" before the window is ever
// shown. The ampersand in "&Longer" isn't counted, hence 6.
TEST_F(Drawing, AutoSizedLabelTakesTheWidthOfItsText) {
    addForm("W", formHeader("W") + control("lblA", "label", 0, 0, 1, 30, 0, "caption = \"Move:\"\nautosize = true"));
    EXPECT_EQ(form("W").control("lblA").width(), 5);
    form("W").control("lblA").setCaption("&Longer");
    EXPECT_EQ(form("W").control("lblA").width(), 6);
}

// The button starts at row 2 and is 3 high, so its caption is on row 3. "P" at column 3 is the
// access letter and "l" at column 4 an ordinary one, which lets the two colours be checked apart.
TEST_F(Drawing, AccessLetterAndButtonTextTakeTheScreenWideColours) {
    addForm("W", formHeader("W") +
                     control("lblF", "label", 0, 0, 1, 10, 0, "caption = \"&Files:\"\nfore = 0\nback = 15") +
                     control("cmdP", "button", 2, 0, 3, 10, 1, "caption = \"&Play\"\nfore = 1\nback = 3"));
    app.show("W");
    EXPECT_EQ(textAt(0, 0, 6), "Files:");
    EXPECT_EQ(screen().at(0, 0).fore, 15);  // the toolkit's default access-key colour
    EXPECT_EQ(screen().at(0, 1).fore, 0);
    EXPECT_EQ(textAt(3, 3, 4), "Play");
    EXPECT_EQ(screen().at(3, 4).fore, 1);  // the button's own colour by default
    // Only the settings change here, not the controls, yet the next look at the screen must show
    // the new colours. The button's background stays its own.
    app.settings().accessKeyColour = 4;
    app.settings().buttonTextColour = 0;
    EXPECT_EQ(screen().at(0, 0).fore, 4);
    EXPECT_EQ(screen().at(3, 3).fore, 4);
    EXPECT_EQ(screen().at(3, 4).fore, 0);
    EXPECT_EQ(screen().at(3, 4).back, 3);
}

// The window covers rows 5 to 7 from column 10, so both screen corners are desktop. A fill of 0
// must leave those cells equal to a default Cell, while the window keeps its own background.
TEST_F(Drawing, DesktopShowsItsPatternOrTheTerminalsOwnBackground) {
    addForm("W", formHeader("W", 5, 10, 3, 20));
    app.show("W");
    EXPECT_EQ(screen().at(0, 0).ch, 176);
    EXPECT_EQ(screen().at(5, 10).back, 7);
    app.settings().desktopFill = 0;
    EXPECT_EQ(screen().at(0, 0), tk::Cell{});
    EXPECT_EQ(screen().at(0, 0).fore, tk::kTerminalDefault);
    EXPECT_EQ(screen().at(24, 79).ch, ' ');
    EXPECT_EQ(screen().at(5, 10).back, 7);
}

// Both labels start at screen cell 2,2: one at row 2 of a window at row 0, the other at row 0 of a
// window at row 2. What that cell shows therefore tells which window was drawn last.
TEST_F(Drawing, WindowsDrawBottomToTopAndHiddenOnesNotAtAll) {
    addForm("Low", formHeader("Low", 0, 0, 10, 40) + control("lblA", "label", 2, 2, 1, 10, 0, "caption = \"below\""));
    addForm("Top", formHeader("Top", 2, 0, 3, 40) + control("lblB", "label", 0, 2, 1, 10, 0, "caption = \"above\""));
    app.show("Low");
    app.show("Top");
    EXPECT_EQ(textAt(2, 2, 5), "above");
    app.hide("Top");
    EXPECT_EQ(textAt(2, 2, 5), "below");
    form("Low").control("lblA").setVisible(false);
    EXPECT_EQ(textAt(2, 2, 5), "     ");
    EXPECT_EQ(backend.screen, app.screen());  // drawing presents the screen
}

// The nine columns are the corner, the caption with a blank on each side, and two pieces of line.
// With its top at 1 and a height of 4, the frame has its bottom border on row 4.
TEST_F(Drawing, FrameDrawsItsBorderAndCaption) {
    addForm("W", formHeader("W") + control("frmA", "frame", 1, 1, 4, 20, 0, "caption = \"&Loop\""));
    app.show("W");
    EXPECT_EQ(textAt(1, 1, 9), "\xDA Loop \xC4\xC4");
    EXPECT_EQ(textAt(4, 1, 2), "\xC0\xC4");
    EXPECT_EQ(screen().at(2, 1).ch, 0xB3);
}

// A child as wide as its frame (the frame's inside is two columns narrower) keeps to the inside.
TEST_F(Drawing, FrameChildrenAreClippedToItsInside) {
    // The frame spans columns 1 to 12, so its inside is columns 2 to 11. The check box starts at
    // column 2 and, being 12 wide, would reach column 13 and overwrite the right border if it
    // weren't clipped.
    addForm("W", formHeader("W") + control("frmA", "frame", 1, 1, 3, 12, 0) +
                     control("chkA", "checkbox", 0, 0, 1, 12, 1,
                             "container = \"frmA\"\ncaption = \"Loop forever\""));
    app.show("W");
    EXPECT_EQ(screen().at(2, 1).ch, 0xB3);
    EXPECT_EQ(screen().at(2, 12).ch, 0xB3);
    EXPECT_EQ(textAt(3, 1, 12), "\xC0" + std::string(10, '\xC4') + "\xD9");
    // Looks only for "Loop" because the full caption is longer than the ten columns inside the
    // frame.
    EXPECT_NE(textAt(2, 2, 10).find("Loop"), std::string::npos);
}

}  // namespace
}  // namespace tktest
