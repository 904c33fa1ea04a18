// The real program in a terminal too small for its screen, under random keys, clicks, wheel turns
// and resizes that keep it small, in seeded runs: only the notice shows, so nothing the user does
// may reach the hidden window. No file changes, nothing plays, DULVO.CFG stays as it was and the
// program does not end; once the terminal is large enough the window is there, and Exit works.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <random>
#include <string>

#include "e2e/installed_program.h"
#include "tree_snapshot.h"

namespace {

using namespace std::chrono_literals;
using qvtest::InstalledProgram;
using qvtest::PtyTerminal;

constexpr int kEvents = 1500;
constexpr const char* kNotice = "Please enlarge it.";

// Alt+letter and letters press buttons, Enter plays, Delete and Tab reach the lists: the keys
// that would do most harm. Ctrl+C is left out: it ends the program in any window, by design.
void randomKey(PtyTerminal& t, std::mt19937& rng) {
    static const tk::Key keys[] = {tk::Key::Enter, tk::Key::Esc, tk::Key::Tab, tk::Key::BackTab, tk::Key::Up,
                                   tk::Key::Down, tk::Key::Delete, tk::Key::F4, tk::Key::Home, tk::Key::PageDown};
    const char letter = static_cast<char>('a' + rng() % 26);
    switch (rng() % 4) {
        case 0: t.press(keys[rng() % std::size(keys)], rng() % 4 == 0); break;
        case 1: t.alt(letter); break;
        case 2: t.type(std::string(1, letter)); break;
        default: t.type("\r"); break;
    }
}

// A size below 80 x 24, short or narrow or both.
void randomSmallSize(PtyTerminal& t, std::mt19937& rng) {
    const bool shortOne = rng() % 2 == 0;
    const int rows = shortOne ? 3 + static_cast<int>(rng() % 21) : 24 + static_cast<int>(rng() % 20);
    const int cols = shortOne ? 20 + static_cast<int>(rng() % 100) : 20 + static_cast<int>(rng() % 60);
    t.resize(rows, cols);
}

void randomEvent(PtyTerminal& t, std::mt19937& rng, int rows, int cols) {
    const unsigned kind = rng() % 10;
    if (kind < 5) {
        randomKey(t, rng);
    } else if (kind < 8) {
        t.click(static_cast<int>(rng() % static_cast<unsigned>(rows)), static_cast<int>(rng() % static_cast<unsigned>(cols)));
    } else if (kind < 9) {
        t.wheel(static_cast<int>(rng() % static_cast<unsigned>(rows)), static_cast<int>(rng() % static_cast<unsigned>(cols)), rng() % 2 == 0);
    } else {
        randomSmallSize(t, rng);
    }
}

class TinyTerminalSoak : public testing::TestWithParam<std::uint32_t> {};

TEST_P(TinyTerminalSoak, NothingReachesTheHiddenWindow) {
    InstalledProgram p;
    for (const char* name : {"A.MOD", "B.MOD", "SUB/C.MOD"}) p.touch(name, name);
    p.useRecordingSet();
    const std::string configBefore = qvtest::fileText(p.config());
    const soak::TreeSnapshot treeBefore = soak::snapshotTree(p.music());
    PtyTerminal t(p.options(12, 40));
    ASSERT_TRUE(t.waitFor(kNotice, 20s)) << t.screenText();
    std::mt19937 rng(GetParam());
    for (int i = 0; i < kEvents; ++i) {
        // The clicks land where the terminal is at least; a resize drawn may shrink it further.
        randomEvent(t, rng, 3, 20);
        if (i % 25 == 0) t.pump(1ms);  // the notice drawn after a resize is read as it comes
    }
    // The notice drawn again shows that every event before the Ctrl+L has been read.
    ASSERT_TRUE(t.settle(200ms, 20s));
    const std::size_t before = t.outputBytes();
    t.ctrl('l');
    ASSERT_TRUE(t.waitUntil([&] { return t.outputBytes() > before; }, 20s)) << t.screenText();
    ASSERT_EQ(t.waitExit(0ms), std::nullopt) << "the program ended";
    EXPECT_TRUE(soak::compareTrees(treeBefore, soak::snapshotTree(p.music())).empty());
    EXPECT_EQ(qvtest::fileText(p.config()), configBefore);
    EXPECT_TRUE(p.runs().empty());

    t.resize(25, 80);
    ASSERT_TRUE(t.waitFor("A.MOD", 20s)) << t.screenText();
    EXPECT_FALSE(t.contains(kNotice));
    t.alt('x');
    EXPECT_EQ(t.waitExit(20s), 0) << t.screenText();
    EXPECT_EQ(t.unrestored(), "");
}

INSTANTIATE_TEST_SUITE_P(Seeds, TinyTerminalSoak, testing::Values(0x71A70001u, 0x71A70002u),
                         [](const testing::TestParamInfo<std::uint32_t>& info) {
                             char name[16];
                             std::snprintf(name, sizeof name, "seed_%08x", info.param);
                             return std::string(name);
                         });

}  // namespace
