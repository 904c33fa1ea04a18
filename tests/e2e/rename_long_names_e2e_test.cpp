// Rename with the setting long-names, in the real program in a terminal: the box starts with the
// file's own name and takes the name a Linux user types, case, spaces, accents and all, up to
// 255 bytes; a name that is there already, in any case, is refused with a beep and nothing changes.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "installed_program.h"
#include "support/case_name.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using qvtest::InstalledProgram;
using qvtest::PtyTerminal;

std::vector<std::string> musicNames(const InstalledProgram& p) {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(p.music())) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

struct RenameCase {
    const char* what;
    std::vector<std::string> files;  // in music/; the first in the list's order is the one renamed
    std::string shownAtStart;        // the box's text as the dialog opens (UTF-8)
    std::string typed;               // UTF-8, as typed into the terminal
    bool refused;
    std::vector<std::string> after;  // music/ afterwards
};

void PrintTo(const RenameCase& c, std::ostream* out) { *out << c.what; }

const std::string k200 = std::string(196, 'x') + ".mod";    // 200 bytes
const std::string kLong = std::string(251, 'y') + ".mod";   // 255 bytes, the most

const RenameCase kCases[] = {
    {"spaces", {"Beyond The Horizon.MOD"}, "Beyond The Horizon.MOD", "Beyond The Horizon (live).MOD", false,
     {"Beyond The Horizon (live).MOD"}},
    {"accents", {"my song.mod"}, "my song.mod", "Café Éclair ü ß ñ.mod", false, {"Café Éclair ü ß ñ.mod"}},
    // The box holds the characters of code page 850, as every text of the program does.
    {"a character CP850 lacks is not taken", {"a.mod"}, "a.mod", "Side – B.mod", false, {"Side  B.mod"}},
    {"a name CP850 can show starts the box", {"Déjà vu.mod"}, "Déjà vu.mod", "Déjà vu (2).mod", false,
     {"Déjà vu (2).mod"}},
    {"brackets", {"a.mod"}, "a.mod", "[Remix] {take 2} #1; it's 100% & more!.mod", false,
     {"[Remix] {take 2} #1; it's 100% & more!.mod"}},
    {"200 bytes", {"a.mod"}, "a.mod", k200, false, {k200}},
    {"255 bytes, and no more", {"a.mod"}, "a.mod", kLong + "zz", false, {kLong}},
    {"case only", {"song.mod"}, "song.mod", "Song.MOD", false, {"Song.MOD"}},
    {"a slash never gets in", {"a.mod"}, "a.mod", "Side A/B.mod", false, {"Side AB.mod"}},
    {"a case twin is there", {"a.mod", "B.mod"}, "a.mod", "b.MOD", true, {"B.mod", "a.mod"}},
    {"the name is there", {"a.mod", "b.mod"}, "a.mod", "b.mod", true, {"a.mod", "b.mod"}},
    {"unchanged", {"a.mod"}, "a.mod", "a.mod", true, {"a.mod"}},
    {"dot dot", {"a.mod"}, "a.mod", "..", true, {"a.mod"}},
};

// What the box shows of a name as the dialog opens, right after its left edge: the name's last
// 13 characters, the cursor after them in its 14th column. (The file list behind the dialog shows
// a name wider than itself cut in the middle, so the box is looked at, not the screen at large.)
std::string boxShows(const std::string& utf8) {
    std::size_t at = utf8.size();
    for (int chars = 0; at > 0 && chars < 13;)
        if ((utf8[--at] & 0xC0) != 0x80) ++chars;
    return "\u2502" + utf8.substr(at);
}

class RenameLongNamesE2E : public ::testing::TestWithParam<RenameCase> {};

TEST_P(RenameLongNamesE2E, RenamesToTheNameTypedOrRefusesWithABeep) {
    const RenameCase& c = GetParam();
    InstalledProgram p;
    for (const std::string& f : c.files) p.touch(f, "music");
    p.useRecordingSet();
    std::ofstream(p.dir() / "quorvane.ini") << "long-names = yes\n";
    PtyTerminal t(p.options());
    ASSERT_TRUE(t.waitFor("Player Config:", 20s)) << t.screenText();
    ASSERT_TRUE(t.settle(300ms, 5s));
    t.alt('n');
    ASSERT_TRUE(t.waitFor("Rename A File", 10s)) << t.screenText();
    ASSERT_TRUE(t.settle(200ms, 5s));
    const std::string start = boxShows(c.shownAtStart);
    EXPECT_TRUE(t.contains(start)) << "the box starts with " << start << "\n" << t.screenText();
    const int bells = t.bells();
    t.type(c.typed);  // replaces the selected name
    t.press(tk::Key::Enter);
    if (c.refused) {
        ASSERT_TRUE(t.waitUntil([&] { return t.bells() > bells; }, 10s)) << t.screenText();
        EXPECT_TRUE(t.contains("Rename A File")) << "the dialog stays open";
        t.press(tk::Key::Esc);
    }
    ASSERT_TRUE(t.waitUntil([&] { return !t.contains("Rename A File"); }, 10s)) << t.screenText();
    EXPECT_EQ(musicNames(p), c.after);
    if (!c.refused) {
        EXPECT_EQ(qvtest::fileText(p.music() / c.after[0]), "music") << "the same file, renamed";
    }
    t.alt('x');
    EXPECT_EQ(t.waitExit(20s), 0);
}

INSTANTIATE_TEST_SUITE_P(Names, RenameLongNamesE2E, ::testing::ValuesIn(kCases), qvtest::NamedByWhat{});

// Without the setting, Rename is the DOS dialog it always was: the box starts with the name as
// the list shows it and the name typed is upper-cased.
TEST(RenameLongNamesOffE2E, TheDosRulesStand) {
    InstalledProgram p;
    p.touch("My Song.mod", "music");
    p.useRecordingSet();
    PtyTerminal t(p.options());
    ASSERT_TRUE(t.waitFor("Player Config:", 20s)) << t.screenText();
    t.alt('n');
    ASSERT_TRUE(t.waitFor("Rename A File", 10s)) << t.screenText();
    t.type("new song.mod");
    t.press(tk::Key::Enter);
    ASSERT_TRUE(t.waitUntil([&] { return !t.contains("Rename A File"); }, 10s)) << t.screenText();
    EXPECT_EQ(musicNames(p), std::vector<std::string>{"NEWSONG.MOD"});
    t.alt('x');
    EXPECT_EQ(t.waitExit(20s), 0);
}

}  // namespace
