// Window descriptions: what a good one gives, and that every kind of mistake is reported with the
// file and the problem instead of crashing.
#include <gtest/gtest.h>

#include "form_reader/form_reader.h"
#include "support/case_name.h"
#include "toolkit_fixture.h"

namespace tktest {
namespace {

// The tests below reach these controls by position, 0 to 4 in file order, so a control added
// anywhere but at the end shifts the checks in GoodDescriptionGivesEveryProperty. File1 and lblA
// carry no position, size or tab index, which shows that a control may leave those keys out.
const std::string kGood = R"(
[form]
name = "Dlg"
top = 5
left = 19
height = 16
width = 43
back = 7
fore = 0
tag = "t"

[[control]]
name = "frmA"
kind = "frame"
top = 3
left = 0
height = 13
width = 43
tabindex = 1

[[control]]
name = "lstA"
index = 1
kind = "listbox"
container = "frmA"
top = 1
left = 2
height = 5
width = 20
back = 15
fore = 1
tabindex = 2
tabstop = false
enabled = false

[[control]]
name = "cmdOk"
kind = "button"
top = 0
left = 0
height = 3
width = 10
caption = "&OK"
default = true
cancel = true
tabindex = 3

[[control]]
name = "File1"
kind = "file"
pattern = "*.MOD"
attributes = ["normal", "hidden"]

[[control]]
name = "lblA"
kind = "label"
align = "right"
border = "double"
autosize = true
wordwrap = false
visible = false
value = 1
tag = "x"
)";

// Parses kGood once and checks values that differ in type: numbers, texts, flags, and the words
// that become Kind, Align and Border values. The size is asserted before the controls are indexed,
// so a lost control ends the test instead of reading past the vector.
TEST(Description, GoodDescriptionGivesEveryProperty) {
    tk::FormDescription f = tk::parseDescription(kGood, "dlg.toml");
    EXPECT_EQ(f.name, "Dlg");
    // Comparing the four numbers as one vector makes a failure print the whole rectangle, which
    // exposes swapped keys, for example 19, 5 in place of 5, 19.
    EXPECT_EQ(std::vector<int>({f.top, f.left, f.height, f.width}), std::vector<int>({5, 19, 16, 43}));
    EXPECT_EQ(f.tag, "t");
    ASSERT_EQ(f.controls.size(), 5u);
    const tk::ControlDescription& lst = f.controls[1];
    EXPECT_EQ(lst.kind, tk::Kind::ListBox);
    EXPECT_EQ(lst.index, 1);
    EXPECT_EQ(lst.container, "frmA");
    EXPECT_EQ(lst.back, 15);
    EXPECT_EQ(lst.fore, 1);
    EXPECT_FALSE(lst.tabStop);
    EXPECT_FALSE(lst.enabled);
    const tk::ControlDescription& ok = f.controls[2];
    EXPECT_EQ(ok.kind, tk::Kind::CommandButton);
    EXPECT_TRUE(ok.isDefault);
    EXPECT_TRUE(ok.isCancel);
    EXPECT_EQ(ok.caption, "&OK");
    EXPECT_EQ(f.controls[3].pattern, "*.MOD");
    // The attribute list names "normal" and "hidden" but not "system", so the one flag must be set
    // and the other stay clear.
    EXPECT_TRUE(f.controls[3].showHidden);
    EXPECT_FALSE(f.controls[3].showSystem);
    const tk::ControlDescription& lbl = f.controls[4];
    EXPECT_EQ(lbl.align, tk::Align::Right);
    EXPECT_EQ(lbl.border, tk::Border::Double);
    EXPECT_TRUE(lbl.autoSize);
    EXPECT_FALSE(lbl.wordWrap);
    EXPECT_FALSE(lbl.visible);
    EXPECT_EQ(lbl.value, 1);
    EXPECT_EQ(lbl.tag, "x");
}

// Each kind's name in a file gives that kind, whatever the order of Kind or of the names.
TEST(Description, EveryKindIsReadByItsOwnName) {
    // Builds one control for each entry of kKindNames, in table order, so a kind added to the
    // table is covered without touching this test. The C++ name goes into the control's name to
    // keep the names distinct, since two controls of the same name are refused.
    std::string controls;
    for (const auto& k : tk::kKindNames)
        controls += "[[control]]\nname = \"c" + std::string(k.cpp) + "\"\nkind = \"" + std::string(k.file) + "\"\n";
    const tk::FormDescription f = tk::parseDescription(formHeader("Dlg") + controls, "dlg.toml");
    ASSERT_EQ(f.controls.size(), std::size(tk::kKindNames));
    // Control i was written from table entry i, so the two can be compared by the same index.
    for (std::size_t i = 0; i < f.controls.size(); ++i) {
        EXPECT_EQ(f.controls[i].kind, tk::kKindNames[i].value) << tk::kKindNames[i].file;
        // Compares addresses, not contents: looking a kind up must lead back to the very entry it
        // came from. If two entries shared one Kind value, the lookup could not return both and
        // one of them would fail here.
        EXPECT_EQ(&tk::nameOf(tk::kKindNames, tk::kKindNames[i].value), &tk::kKindNames[i]);
    }
}

// One broken description and what its report must say. The text is a std::string because most
// cases are joined from fixture helpers, while the other two members point at literals.
struct Malformed {
    const char* what;
    std::string toml;
    const char* problem;  // a piece of the reported problem
};

// The form table comes first and is valid, so the mistake under test lies in the controls that
// follow it.
std::string withForm(const std::string& controls) { return formHeader("Dlg") + controls; }

// Needs no application or screen: these cases end inside parseDescription.
class MalformedDescription : public ::testing::TestWithParam<Malformed> {};

// Passes only if a DescriptionError is thrown. FAIL() records the failure and returns without
// throwing, so the handler below can't swallow it, and an exception of another type leaves the
// body and fails the test.
TEST_P(MalformedDescription, IsReportedWithTheFileAndTheProblem) {
    const Malformed& m = GetParam();
    try {
        tk::parseDescription(m.toml, "src/forms/Dlg.toml");
        FAIL() << m.what << ": accepted";
    } catch (const tk::DescriptionError& e) {
        EXPECT_EQ(e.source, "src/forms/Dlg.toml");
        // Looks for a piece of the problem, so the rest of the wording may change without breaking
        // the case.
        EXPECT_NE(e.problem.find(m.problem), std::string::npos) << m.what << ": " << e.what();
        // Searching backwards from position 0 can match only at the very start, so this checks
        // that the full message opens with the source, a colon and a blank.
        EXPECT_EQ(std::string(e.what()).rfind("src/forms/Dlg.toml: ", 0), 0u);
    }
}

// Some cases sit right at a rule's edge. Colour 16 is one past the highest allowed, 15. "a" and
// "A" clash because names are compared without regard to case, and the report uses the later
// spelling. An index of 0 still makes a control array element, so it conflicts with a plain
// control of the same name. The frame inside itself has a container that exists and is a frame, so
// only the check for nesting can refuse it.
INSTANTIATE_TEST_SUITE_P(
    Cases, MalformedDescription,
    ::testing::Values(
        Malformed{"syntax", "[form\nname = 1", "line 1"},
        Malformed{"no form", "[[control]]\nname = \"a\"\nkind = \"label\"\n", "[form] table is missing"},
        Malformed{"unknown table", formHeader("Dlg") + "[other]\nx = 1\n", "unknown table \"other\""},
        Malformed{"unknown form key", formHeader("Dlg") + "colour = 3\n", "unknown key \"colour\""},
        Malformed{"unknown control key", withForm(control("a", "label", 0, 0, 1, 1, 0, "colour = 1")),
                  "control \"a\": unknown key \"colour\""},
        Malformed{"unknown kind", withForm(control("a", "slider", 0, 0, 1, 1, 0)), "\"slider\" is not one of"},
        Malformed{"no kind", withForm("[[control]]\nname = \"a\"\n"), "needs a kind"},
        Malformed{"no name", withForm("[[control]]\nkind = \"label\"\n"), "control 1: a control needs a name"},
        Malformed{"text for a number", withForm(control("a", "label", 0, 0, 1, 1, 0, "value = \"1\"")),
                  "\"value\" must be a whole number"},
        Malformed{"number for a text", withForm(control("a", "label", 0, 0, 1, 1, 0, "caption = 3")),
                  "\"caption\" must be a text"},
        Malformed{"number for a flag", withForm(control("a", "label", 0, 0, 1, 1, 0, "enabled = 1")),
                  "\"enabled\" must be true or false"},
        Malformed{"colour out of range", withForm(control("a", "label", 0, 0, 1, 1, 0, "back = 16")),
                  "\"back\" = 16 is outside 0 to 15"},
        Malformed{"bad alignment", withForm(control("a", "label", 0, 0, 1, 1, 0, "align = \"middle\"")),
                  "\"align\" = \"middle\""},
        Malformed{"bad attribute", withForm(control("f", "file", 0, 0, 1, 1, 0, "attributes = [\"secret\"]")),
                  "unknown file attribute \"secret\""},
        Malformed{"duplicate", withForm(control("a", "label", 0, 0, 1, 1, 0) + control("A", "label", 0, 0, 1, 1, 1)),
                  "two controls named A"},
        Malformed{"duplicate element",
                  withForm(control("a", "label", 0, 0, 1, 1, 0, "index = 2") +
                           control("a", "label", 0, 0, 1, 1, 1, "index = 2")),
                  "two controls named a(2)"},
        Malformed{"array and plain",
                  withForm(control("a", "label", 0, 0, 1, 1, 0, "index = 0") + control("a", "label", 0, 0, 1, 1, 1)),
                  "both as a control array and as a plain control"},
        Malformed{"missing container", withForm(control("a", "label", 0, 0, 1, 1, 0, "container = \"f\"")),
                  "the container f of a does not exist"},
        Malformed{"container not a frame",
                  withForm(control("b", "label", 0, 0, 1, 1, 0) +
                           control("a", "label", 0, 0, 1, 1, 1, "container = \"b\"")),
                  "the container b of a is not a frame"},
        Malformed{"frame in itself", withForm(control("f", "frame", 0, 0, 5, 5, 0, "container = \"f\"")),
                  "lies inside itself"}),
    qvtest::NamedByWhat());

class DescriptionLoad : public ToolkitTest {};

// The key "widht" is misspelt on purpose. Reading must throw before anything is registered, so
// afterwards the name is as unknown as if the window had never been added.
TEST_F(DescriptionLoad, MalformedWindowIsRefusedWhenReadAndNothingIsRegistered) {
    try {
        addForm("Bad", formHeader("Bad") + control("a", "label", 0, 0, 1, 1, 0, "widht = 3"));
        FAIL() << "read";
    } catch (const tk::DescriptionError& e) {
        EXPECT_EQ(e.source, "Bad.toml");
        EXPECT_NE(e.problem.find("unknown key \"widht\""), std::string::npos);
        EXPECT_NE(e.problem.find("line "), std::string::npos);
    }
    // An out_of_range here means that no description was found under the name, while a second
    // DescriptionError would mean that the broken one had been kept.
    EXPECT_THROW(app.show("Bad"), std::out_of_range);
    EXPECT_FALSE(app.loaded("Bad"));
}

// A window is loaded from the description that bears its name, whatever the name's case; there is
// no registering one under another name.
TEST_F(DescriptionLoad, DescriptionIsRegisteredUnderItsOwnName) {
    // The source is "Main.toml" but the form's name is "Other". The source serves for error
    // reports only, so asking for "Main" fails, while "OTHER" finds the window and name() gives
    // the spelling of the description.
    app.addDescription(tk::parseDescription(formHeader("Other"), "Main.toml"));
    EXPECT_THROW(app.form("Main"), std::out_of_range);
    EXPECT_EQ(app.form("OTHER").name(), "Other");
    EXPECT_THROW(app.form("Missing"), std::out_of_range);
}

// The second header spells the name "dlg", so replacing must ignore case too. The window is asked
// for only after both descriptions are in place, and must have all four numbers of the later one.
TEST_F(DescriptionLoad, LaterDescriptionOfTheSameNameReplacesTheEarlier) {
    addForm("Dlg", formHeader("Dlg", 0, 0, 10, 30));
    addForm("Dlg", formHeader("dlg", 2, 3, 12, 40));
    tk::Window& w = form("Dlg");
    EXPECT_EQ(std::vector<int>({w.top(), w.left(), w.height(), w.width()}),
              std::vector<int>({2, 3, 12, 40}));
}

}  // namespace
}  // namespace tktest
