// The whole program under 100,000 random keys, clicks and resizes, in eight seeded runs of 12,500
// that CTest runs side by side. Each run checks every event (see soak_run.h) and, at the end,
// that it reached every window and every kind of change, so that the checks had work to do
// (among them saves into a DULVO.CFG that another program had replaced).
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <iostream>

#include "soak_run.h"

namespace {

constexpr int kEvents = 12'500;

class Soak : public testing::TestWithParam<std::uint32_t> {};

TEST_P(Soak, NoCrashNoLostFileNoStrayRecordAndTheJukeBoxListsStayPaired) {
    std::cout << "soak seed 0x" << std::hex << GetParam() << std::dec << ", " << kEvents << " events\n";
    soak::SoakRun run(GetParam());
    ASSERT_TRUE(run.run(kEvents));
    const soak::SoakCounts& c = run.counts();
    for (const char* window : {"Dulvo1", "JBox", "Options1", "RName", "Kill1", "Move1", "Err_1", "About2"})
        EXPECT_TRUE(c.windows.count(window)) << window << " was never active";
    EXPECT_GT(c.deletes, 0);
    EXPECT_GT(c.renames, 0);
    EXPECT_GT(c.moves, 0);
    EXPECT_GT(c.saves, 0);
    EXPECT_GT(c.plays, 0);
    EXPECT_GT(c.songs, 0);
    EXPECT_GT(c.shells, 0);
    EXPECT_GT(c.restarts, 0);
    EXPECT_GT(c.savesAfterReplacement, 0);
    std::cout << "deletes " << c.deletes << ", renames " << c.renames << ", moves " << c.moves << ", saves "
              << c.saves << ", plays " << c.plays << ", JukeBox songs " << c.songs << ", shells " << c.shells
              << ", restarts " << c.restarts << ", DULVO.CFG replaced " << c.replacements << " times, saved into "
              << c.savesAfterReplacement << " times\n";
}

INSTANTIATE_TEST_SUITE_P(Seeds, Soak, testing::Range(0x5EED0001u, 0x5EED0009u),
                         [](const testing::TestParamInfo<std::uint32_t>& info) {
                             char name[16];
                             std::snprintf(name, sizeof name, "seed_%08x", info.param);
                             return std::string(name);
                         });

}  // namespace
