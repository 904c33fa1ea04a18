// Names wider than the file list, as the real program shows them in a terminal: the start, an
// ellipsis and the end, so that two names that differ only at the end still look different.
#include <gtest/gtest.h>

#include "installed_program.h"
#include "screen_cells.h"

namespace {

using namespace std::chrono_literals;
using qvtest::InstalledProgram;
using qvtest::PtyTerminal;

struct Terminal {
    const char* name;
    const char* locale;
    const char* mark;  // what stands for the cut
};

void PrintTo(const Terminal& t, std::ostream* out) { *out << t.name; }

class WholeNamesE2E : public ::testing::TestWithParam<Terminal> {};

TEST_P(WholeNamesE2E, LongNamesThatDifferOnlyAtTheEndLookDifferent) {
    InstalledProgram p;
    p.touch("01 - Artist - A Long Title.MOD");
    p.touch("01 - Artist - A Long Title (live).MOD");
    p.touch("SONG.MOD");
    p.useRecordingSet();
    qvtest::PtyOptions o = p.options();
    o.env.push_back(GetParam().locale);
    const std::string mark = GetParam().mark;
    PtyTerminal t(o);
    ASSERT_TRUE(t.waitUntil([&] { return t.contains("Player Config:") && t.contains("SONG.MOD"); }, 20s))
        << t.screenText();
    // The file list's 21 columns from row 5, column 32.
    EXPECT_EQ(qvtest::cellText(t, 5, 32, 21), "01 - Artis" + mark + "(live).MOD") << t.screenText();
    EXPECT_EQ(qvtest::cellText(t, 6, 32, 21), "01 - Artis" + mark + " Title.MOD") << t.screenText();
    EXPECT_EQ(qvtest::cellText(t, 7, 32, 21), "SONG.MOD             ") << t.screenText();
    t.alt('x');
    ASSERT_EQ(t.waitExit(20s), 0) << t.screenText();
}

// A terminal that is not UTF-8 has no ellipsis: a tilde stands for it.
INSTANTIATE_TEST_SUITE_P(Terminals, WholeNamesE2E,
                         ::testing::Values(Terminal{"Utf8", "LANG=C.UTF-8", "\u2026"}, Terminal{"Ascii", "LC_ALL=C", "~"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
