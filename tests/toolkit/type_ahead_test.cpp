// Finding by typing in a list: a prefix typed within a second of each key goes to the first item
// from the top that starts with it, ignoring case; a pause starts anew; one letter pressed again
// steps to the next item starting with it, as before; Backspace within the second shortens the
// prefix. The pauses are the toolkit's clock, scripted here.
#include "toolkit/list_box.h"
#include "toolkit/type_ahead.h"
#include "toolkit_fixture.h"

namespace tktest {
namespace {

using std::chrono::milliseconds;

const std::string kForm = formHeader("L") + control("lstA", "listbox", 2, 4, 10, 20, 0);

class TypeAheadList : public ToolkitTest {
protected:
    void SetUp() override {
        addForm("L", kForm);
        app.show("L");
        for (const char* s : {"Alpha", "beta", "Tango.mod", "tea.mod"}) list().addItem(s);
        for (int i = 1; i <= 60; ++i) list().addItem("track " + std::string(i < 10 ? "0" : "") + std::to_string(i) + ".mp3");
        list().addItem("zulu");
        list().setFocus();
        list().setListIndex(0);
    }
    tk::ListBox& list() { return get<tk::ListBox>("L", "lstA"); }
    std::string selected() { return list().item(list().listIndex()); }
    // Each key 200 ms after the one before.
    void typeSlowly(std::string_view text, milliseconds gap = milliseconds(200)) {
        for (char c : text) {
            clock.advance(gap);
            typeKeys(std::string(1, c));
        }
    }
};

TEST_F(TypeAheadList, APrefixTypedWithinTheSecondFindsTheFirstItemStartingWithIt) {
    typeSlowly("track 45");
    EXPECT_EQ(selected(), "track 45.mp3");
    clock.advance(milliseconds(1500));
    typeSlowly("TRACK 1");  // case ignored, from the top
    EXPECT_EQ(selected(), "track 10.mp3");
    clock.advance(milliseconds(1500));
    typeSlowly("te");
    EXPECT_EQ(selected(), "tea.mod");
}

TEST_F(TypeAheadList, APauseStartsANewPrefix) {
    typeSlowly("tr");
    EXPECT_EQ(selected(), "track 01.mp3");
    typeSlowly("z", milliseconds(1001));
    EXPECT_EQ(selected(), "zulu") << "\"z\" alone, not \"trz\"";
    typeSlowly("a", milliseconds(1000));
    EXPECT_EQ(selected(), "zulu") << "\"za\" starts no item: the selection stays";
}

// As it always was: one letter steps through the items starting with it, from the selection on.
TEST_F(TypeAheadList, OneLetterPressedAgainStepsToTheNextItemStartingWithIt) {
    typeSlowly("t");
    EXPECT_EQ(selected(), "Tango.mod");
    typeSlowly("t");
    EXPECT_EQ(selected(), "tea.mod");
    typeSlowly("t");
    EXPECT_EQ(selected(), "track 01.mp3");
    typeSlowly("t", milliseconds(3000));  // after a pause too
    EXPECT_EQ(selected(), "track 02.mp3");
    list().setListIndex(63);  // track 60; the next t comes round from the top
    typeSlowly("t", milliseconds(3000));
    EXPECT_EQ(selected(), "Tango.mod");
}

TEST_F(TypeAheadList, BackspaceWithinTheSecondShortensThePrefix) {
    typeSlowly("track 45");
    press(tk::Key::Backspace);
    EXPECT_EQ(selected(), "track 40.mp3");
    typeSlowly("9");
    EXPECT_EQ(selected(), "track 49.mp3");
    clock.advance(milliseconds(1500));
    press(tk::Key::Backspace);  // after a pause there is no prefix to shorten
    EXPECT_EQ(selected(), "track 49.mp3");
    typeSlowly("5");
    EXPECT_EQ(selected(), "track 49.mp3") << "no item starts with \"5\"";
}

TEST_F(TypeAheadList, ASpaceBeginsNothingButGoesOnAPrefix) {
    list().setListIndex(10);
    typeSlowly(" ");
    EXPECT_EQ(list().listIndex(), 10);
    typeSlowly("tea");
    EXPECT_EQ(selected(), "tea.mod");
}

TEST(TypeAhead, PrefixesAndSteps) {
    tk::TypeAhead t;
    struct Step {
        std::uint8_t ch;
        int at;  // ms
        const char* prefix;  // nullptr: begins nothing
        bool next;
    } steps[] = {
        {'a', 0, "a", true},      {'A', 500, "a", true},   {'b', 900, "aAb", false},
        {'c', 1900, "aAbc", false}, {'d', 2901, "d", true}, {' ', 5000, nullptr, false},
        {'x', 5100, "x", true},   {' ', 5200, "x ", false}, {'1', 5300, "x 1", false},
    };
    for (const Step& s : steps) {
        auto found = t.type(s.ch, milliseconds(s.at));
        ASSERT_EQ(found.has_value(), s.prefix != nullptr) << s.at;
        if (!found) continue;
        EXPECT_EQ(found->prefix, s.prefix) << s.at;
        EXPECT_EQ(found->next, s.next) << s.at;
    }
    EXPECT_EQ(t.backspace(milliseconds(6000)), std::optional<std::string_view>("x "));
    EXPECT_EQ(t.backspace(milliseconds(7001)), std::nullopt);
    EXPECT_TRUE(tk::startsWithIgnoringCase("\x82t\xE9.MOD", "\x90T"));  // é and É in CP850
    EXPECT_FALSE(tk::startsWithIgnoringCase("ab", "abc"));
}

}  // namespace
}  // namespace tktest
