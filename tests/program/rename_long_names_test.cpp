// Rename with long-names, in process: the key filter's rules, and a name code page 850 cannot
// show, which the box starts with as the list shows it.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "GLOBAL/state.h"
#include "RENAME/rename_filter.h"
#include "program/file_dialogs.h"
#include "support/program_world.h"
#include "toolkit/text_box.h"

namespace {

namespace fs = std::filesystem;
using qvtest::ProgramWorld;

TEST(LongNameFilter, TakesEveryCharacterButSlashAndControlsWithinTheBytesOfAName) {
    struct Case {
        int key;
        std::string kept;
        bool passes;
        bool full;  // refused, and heard, for the length
    };
    const std::string ascii254(254, 'a'), ascii255(255, 'a');
    for (const Case& c : {Case{'a', "", true, false}, Case{' ', "x", true, false}, Case{'\\', "", true, false},
                          Case{':', "", true, false}, Case{0x82 /* é */, "", true, false},
                          Case{'/', "", false, false}, Case{1, "", false, false}, Case{27, "", false, false},
                          Case{31, "", false, false}, Case{8, ascii255, true, false}, Case{127, ascii255, true, false},
                          Case{'a', ascii254, true, false}, Case{'a', ascii255, false, true},
                          Case{0x82, ascii254, false, true} /* two bytes in UTF-8 */,
                          Case{0x82, std::string(126, char(0x82)), true, false} /* 252 bytes, and 2 more */,
                          Case{'a', std::string(127, char(0x82)), true, false},
                          Case{0x82, std::string(127, char(0x82)), false, true}}) {
        EXPECT_EQ(qv::FilterLongNameKey(c.key, c.kept), c.passes ? c.key : 0) << c.key << " after " << c.kept.size();
        EXPECT_EQ(qv::LongNameFull(c.key, c.kept), c.full) << c.key << " after " << c.kept.size();
    }
}

std::vector<std::string> hostNames(ProgramWorld& w) {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(w.hostPath("MODS"))) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

TEST(RenameLongNames, ANameCp850CannotShowStartsAsTheListShowsItAndIsRenamed) {
    ProgramWorld w;
    qv::State.Prefs.longNames = true;
    qvtest::startInMods(w, {"\xe6\x9b\xb2.mod"}, 0);  // a Japanese name
    const std::string shown = w.file1().fileName();
    ASSERT_TRUE(shown.starts_with("~")) << shown;
    qvtest::clickCommand(w, 4);
    w.press(tk::Key::End);
    w.press(tk::Key::Enter);  // unchanged: refused
    w.press(tk::Key::Home);
    w.type("Kyoku ");
    w.press(tk::Key::Enter);
    w.runUntilIdle();
    EXPECT_FALSE(w.exhaustedInModal());
    EXPECT_EQ(w.bells(), 1);
    EXPECT_EQ(hostNames(w), std::vector<std::string>{"Kyoku " + shown});
}

// A selection is replaced by what is typed, so a name at the most can be typed over.
TEST(RenameLongNames, TypingOverTheSelectedNameOfTheMostBytesReplacesIt) {
    ProgramWorld w;
    qv::State.Prefs.longNames = true;
    const std::string longest = std::string(251, 'n') + ".mod";
    qvtest::startInMods(w, {longest}, 0);
    qvtest::clickCommand(w, 4);
    w.type("Short One.mod");
    w.press(tk::Key::Enter);
    w.runUntilIdle();
    EXPECT_FALSE(w.exhaustedInModal());
    EXPECT_EQ(w.bells(), 0);
    EXPECT_EQ(hostNames(w), std::vector<std::string>{"Short One.mod"});
}

}  // namespace
