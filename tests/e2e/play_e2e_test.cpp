// Playing from the real program in a pseudo-terminal, with a recording player on PATH.
#include <gtest/gtest.h>

#include "installed_program.h"
#include "support/program_world.h"

namespace {

using namespace std::chrono_literals;
using qvtest::InstalledProgram;
using qvtest::ProgramWorld;
using qvtest::PtyTerminal;

TEST(PlayE2E, EnterPlaysTheFileAsOneArgumentAndTheWindowComesBack) {
    InstalledProgram p;
    const auto song = p.touch("a b;$(touch x).mod");
    p.addRecordingPlayer("rec");
    p.writeConfig({ProgramWorld::playerSet("Rec", "rec", "*.MOD", "", "", 1)});
    PtyTerminal t(p.options());
    ASSERT_TRUE(t.waitFor("a b;$(touch x).mod", 20s)) << t.screenText();
    t.press(tk::Key::Enter);
    ASSERT_TRUE(p.waitForRuns(1, 20s));
    EXPECT_EQ(p.runs(), std::vector<std::string>{"rec [" + song.string() + "]"});
    EXPECT_FALSE(std::filesystem::exists(p.music() / "x"));
    ASSERT_TRUE(t.waitFor("Player Config:", 20s)) << t.screenText();
    t.alt('x');
    ASSERT_EQ(t.waitExit(20s), 0) << t.screenText();
    EXPECT_EQ(t.unrestored(), "");
}

}  // namespace
