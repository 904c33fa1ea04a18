// The headless backend: the script, the idle hook, running out of input, and the console.
#include <gtest/gtest.h>

#include "msdos/clock.h"
#include "msdos_testing/manual_clock.h"
#include "toolkit/headless_backend.h"

namespace tktest {
namespace {

using std::chrono::milliseconds;

// The script gives five events: one for each typed letter, one for Alt+x, and two for the click,
// which reports actions 0 and 1 at the same cell. A wait of zero then returns nothing, which ends
// the loop.
TEST(HeadlessBackend, ScriptComesOutInOrderThenRunsOut) {
    msdos::ManualClock clock;
    tk::HeadlessBackend b{clock};
    b.type("ab");
    b.alt('x');
    b.click(3, 4);
    std::vector<std::string> seen;
    while (auto e = b.nextEvent(milliseconds(0))) {
        if (e->type == tk::InputEvent::Type::Key)
            seen.push_back(std::string(e->key.alt ? "alt " : "") + static_cast<char>(e->key.ch));
        else
            seen.push_back("mouse " + std::to_string(static_cast<int>(e->mouse.action)) + " " +
                           std::to_string(e->mouse.row) + "," + std::to_string(e->mouse.col));
    }
    EXPECT_EQ(seen, std::vector<std::string>({"a", "b", "alt x", "mouse 0 3,4", "mouse 1 3,4"}));
    // A negative wait has no time limit. With the script used up it could not end, so it throws
    // instead of hanging the test.
    EXPECT_THROW(b.nextEvent(milliseconds(-1)), tk::InputExhausted);
}

TEST(HeadlessBackend, IdleHookMayAddInput) {
    msdos::ManualClock clock;
    tk::HeadlessBackend b{clock};
    int calls = 0;
    // The hook runs when a wait finds no input. Its first call adds Esc, which that same wait
    // returns; the second adds nothing, so the wait throws. That makes two calls in all.
    b.onIdle = [&] {
        if (++calls == 1) b.key(tk::Key::Esc);
    };
    auto e = b.nextEvent(milliseconds(-1));
    ASSERT_TRUE(e);
    EXPECT_EQ(e->key.key, tk::Key::Esc);
    EXPECT_THROW(b.nextEvent(milliseconds(-1)), tk::InputExhausted);
    EXPECT_EQ(calls, 2);
}

// A timed wait with nothing scripted lets the program's clock run for the wait.
TEST(HeadlessBackend, AnIdleWaitPassesOnTheClock) {
    msdos::ManualClock clock;
    tk::HeadlessBackend b{clock};
    EXPECT_FALSE(b.nextEvent(milliseconds(400)));
    EXPECT_EQ(clock.now(), milliseconds(400));
    b.key(tk::Key::Esc);
    EXPECT_TRUE(b.nextEvent(milliseconds(400)));
    EXPECT_EQ(clock.now(), milliseconds(400)) << "no wait when input is there";
}

TEST(HeadlessBackend, ConsoleOutsideTheWindows) {
    msdos::ManualClock clock;
    tk::HeadlessBackend b{clock};
    // Console keys have a queue of their own, apart from the scripted events, and pollKey() takes
    // from it without waiting: 'q' first, then nothing.
    b.consoleKeys.push_back(tk::KeyEvent{tk::Key::Char, 'q'});
    b.clearConsole();
    b.printLine("Type EXIT");
    b.bell();
    b.bell();
    auto k = b.pollKey();
    ASSERT_TRUE(k);
    EXPECT_EQ(k->ch, 'q');
    EXPECT_FALSE(b.pollKey());
    EXPECT_EQ(b.console, std::vector<std::string>({"Type EXIT"}));
    EXPECT_EQ(b.clears, 1);
    EXPECT_EQ(b.bells, 2);
}

}  // namespace
}  // namespace tktest
