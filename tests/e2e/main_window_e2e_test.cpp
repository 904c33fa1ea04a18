// The main window as the real program draws it in a terminal: captions at their designed places
// and in their designed colours, in an 80 x 25 terminal and centred in a larger one; the focus
// walking the tab order; Alt+X leaving the terminal as it was.
#include <gtest/gtest.h>

#include "form_reader/form_reader.h"
#include "installed_program.h"
#include "screen_cells.h"

namespace {

using namespace std::chrono_literals;
using qvtest::InstalledProgram;
using qvtest::PtyTerminal;
using qvtest::ScreenOrigin;

// The program's display settings, the same for every window: access letters in red, button
// captions in black.
constexpr int kAccessKeyColour = 4;
constexpr int kButtonTextColour = 0;

const std::string kHeading = "Quorvane v1.40  (c) 2026 the Quorvane developers";
const int kHeadingCol = static_cast<int>(80 - kHeading.size()) / 2;  // centred on row 1
const std::string kFileHelp =
    "Select file to play. Hit ENTER, PLAY button, or double-click to start play.";

tk::FormDescription mainWindowDescription() {
    const auto path = qvtest::sourceDir() / "src/forms/Dulvo1.toml";
    return tk::parseDescription(qvtest::fileText(path), path.string());
}

const tk::ControlDescription& described(const tk::FormDescription& form, std::string_view name,
                                        int index = -1) {
    for (const auto& c : form.controls)
        if (c.name == name && c.index == index) return c;
    throw std::runtime_error("no control " + std::string(name) + " in " + form.name);
}

// One file, one Player Set: every button is enabled.
struct MainWindowProgram {
    InstalledProgram p;
    MainWindowProgram() {
        p.touch("ONE.MOD");
        p.useRecordingSet();
    }
};

bool shown(const PtyTerminal& t, ScreenOrigin o) {
    return qvtest::helpLine(t, o) == kFileHelp && t.contains("Player Config:");
}

struct TerminalSize {
    const char* name;
    int rows, cols;
    ScreenOrigin origin;  // where the 80 x 25 screen stands in it
};

void PrintTo(const TerminalSize& s, std::ostream* out) { *out << s.name; }

class MainWindowE2E : public ::testing::TestWithParam<TerminalSize> {};

// Where each caption stands on the 80 x 25 screen, as the form description places it.
struct Caption {
    std::string text;
    int row, col;
};

const std::vector<Caption>& mainWindowCaptions() {
    static const std::vector<Caption> captions = {
        {kHeading, 1, kHeadingCol},
        {"Files: *.MOD", 4, 33},
        {"ONE.MOD", 5, 32},
        {"Directory:", 4, 56},
        {"C:\\", 5, 55},
        {"Player Config:", 20, 33},
        {"Rec", 21, 32},
        {"Drives:", 20, 56},
        {"c: [/]", 21, 55},
        {"Play", 7, 7},
        {"Queue", 7, 20},
        {"Move", 10, 7},
        {"Delete", 10, 19},
        {"Rename", 13, 6},
        {"JukeBox", 13, 19},
        {"Setup", 16, 7},
        {"About", 16, 20},
        {"DOS", 19, 8},
        {"Exit", 19, 20},
        {kFileHelp, 23, 2},
    };
    return captions;
}

struct Colours {
    int fore, back;
    bool operator==(const Colours&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Colours& c) {
    return out << "fore " << c.fore << " back " << c.back;
}

Colours coloursAt(const PtyTerminal& t, ScreenOrigin o, int row, int col) {
    return {PtyTerminal::textModeColor(t.foreground(o.top + row, o.left + col)),
            PtyTerminal::textModeColor(t.background(o.top + row, o.left + col))};
}

TEST_P(MainWindowE2E, DrawsEveryCaptionAtItsPlaceInItsColoursAndAltXRestoresTheTerminal) {
    const TerminalSize& size = GetParam();
    const ScreenOrigin o = size.origin;
    MainWindowProgram m;
    PtyTerminal t(m.p.options(size.rows, size.cols));
    ASSERT_TRUE(t.waitUntil([&] { return shown(t, o); }, 20s)) << t.screenText();

    for (const Caption& c : mainWindowCaptions()) {
        EXPECT_EQ(qvtest::cellText(t, o.top + c.row, o.left + c.col, static_cast<int>(c.text.size())), c.text)
            << "at row " << c.row << " col " << c.col << "\n" << t.screenText();
    }

    const tk::FormDescription form = mainWindowDescription();
    const auto& heading = described(form, "lblHeading");
    EXPECT_EQ(coloursAt(t, o, 1, kHeadingCol), (Colours{heading.fore, heading.back})) << "heading text";
    EXPECT_EQ(coloursAt(t, o, 0, 0), (Colours{heading.fore, heading.back})) << "heading border";
    const auto& play = described(form, "Command1", 0);
    EXPECT_EQ(coloursAt(t, o, 7, 7), (Colours{kAccessKeyColour, play.back})) << "P of Play";
    EXPECT_EQ(coloursAt(t, o, 7, 8), (Colours{kButtonTextColour, play.back})) << "l of Play";
    const auto& configLabel = described(form, "Label2", 3);
    EXPECT_EQ(coloursAt(t, o, 20, 33), (Colours{configLabel.fore, configLabel.back})) << "P of Player";
    EXPECT_EQ(coloursAt(t, o, 20, 40), (Colours{kAccessKeyColour, configLabel.back})) << "C of Config";
    const auto& help = described(form, "MnHelp");
    EXPECT_EQ(coloursAt(t, o, 23, 2), (Colours{help.fore, help.back})) << "help line";
    // The file list has the focus: its selected file in inverse colours.
    const auto& files = described(form, "File1");
    EXPECT_EQ(coloursAt(t, o, 5, 32), (Colours{files.back, files.fore})) << "selected file";
    if (o.top > 0 || o.left > 0) {
        // Around the centred screen the terminal's own background shows.
        EXPECT_EQ(t.background(0, 0), PtyTerminal::kDefaultColor);
        EXPECT_EQ(t.background(size.rows - 1, size.cols - 1), PtyTerminal::kDefaultColor);
    }

    t.alt('x');
    ASSERT_EQ(t.waitExit(20s), 0) << t.screenText();
    EXPECT_EQ(t.unrestored(), "");
}

INSTANTIATE_TEST_SUITE_P(Sizes, MainWindowE2E,
                         ::testing::Values(TerminalSize{"Exact80x25", 25, 80, {0, 0}},
                                           TerminalSize{"Centred100x30", 30, 100, {2, 10}}),
                         [](const auto& info) { return std::string(info.param.name); });

// What shows where the focus is: the help line, the file list's highlight (inverse only while the
// list has the focus) and the pointers beside a focused button's caption.
struct FocusStep {
    tk::Key key;
    std::string help;
    bool fileListFocused = false;
    int buttonRow = -1, buttonCol = -1;  // the button's caption row and left edge
};

bool showsFocus(const PtyTerminal& t, const FocusStep& s) {
    const bool inverse = PtyTerminal::textModeColor(t.background(5, 32)) == 0;
    const bool pointer = s.buttonRow < 0 || qvtest::cellText(t, s.buttonRow, s.buttonCol, 1) == "►";
    return qvtest::helpLine(t) == s.help && inverse == s.fileListFocused && pointer;
}

TEST(MainWindowFocusE2E, TabAndShiftTabWalkTheTabOrder) {
    using tk::Key;
    MainWindowProgram m;
    PtyTerminal t(m.p.options());
    ASSERT_TRUE(t.waitUntil([&] { return shown(t, {}); }, 20s)) << t.screenText();
    const std::vector<FocusStep> steps = {
        {Key::Tab, kFileHelp},  // Player Config keeps the help line it finds
        {Key::Tab, "Select current working directory.  Double-click or ENTER to select."},
        {Key::Tab, "Select current working drive. Alt + ↓↑ for drop-down list."},
        {Key::Tab, "Play selected file.", false, 7, 4},
        {Key::Tab, "Queue selected file to the JukeBox.", false, 7, 17},
        {Key::Tab, "Move selected file to another directory.", false, 10, 4},
        {Key::Tab, "Delete selected file from disk.", false, 10, 17},
        {Key::Tab, "Rename selected file.", false, 13, 4},
        {Key::Tab, "Show JukeBox module control.", false, 13, 17},
        {Key::Tab, "Change Options (i.e., command line, switches, etc.).", false, 16, 4},
        {Key::Tab, "About Quorvane v1.40 and the author.", false, 16, 17},
        {Key::Tab, "Shell out to DOS. Type EXIT to return.", false, 19, 4},
        {Key::Tab, "Exit Quorvane v1.40", false, 19, 17},
        {Key::Tab, kFileHelp, true},  // round to the file list
        {Key::BackTab, "Exit Quorvane v1.40", false, 19, 17},
        {Key::BackTab, "Shell out to DOS. Type EXIT to return.", false, 19, 4},
        {Key::BackTab, "About Quorvane v1.40 and the author.", false, 16, 17},
        {Key::Tab, "Shell out to DOS. Type EXIT to return.", false, 19, 4},
    };
    for (std::size_t i = 0; i < steps.size(); ++i) {
        t.press(steps[i].key);
        ASSERT_TRUE(t.waitUntil([&] { return showsFocus(t, steps[i]); }, 20s))
            << "step " << i << ": " << steps[i].help << "\n" << t.screenText();
    }
    t.alt('x');
    ASSERT_EQ(t.waitExit(20s), 0) << t.screenText();
    EXPECT_EQ(t.unrestored(), "");
}

}  // namespace
