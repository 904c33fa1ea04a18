// Real module players run from the real program, without sound: xmp on its null driver and
// openmpt123 rendering to a file. Each player is wrapped by a script of its name in bin/ that
// runs the real one, appends its output and "status N" to NAME.log, and then waits for Enter: a
// player that ran but did not play the module fails the test, and the test reads the finished
// run's screen before the main window comes back. Also: the demo module that the build writes is
// a ProTracker module that both players load.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "installed_program.h"
#include "support/program_world.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using qvtest::fileText;
using qvtest::InstalledProgram;
using qvtest::ProgramWorld;
using qvtest::PtyTerminal;

// The real player on the test's PATH (scripts/deps test installs xmp and openmpt123).
fs::path realPlayer(const std::string& name) {
    fs::path player = qvtest::onPath(name);
    if (player.empty()) {
        ADD_FAILURE() << name
                      << " is not on PATH: install the test packages with scripts/deps test";
        player = "/nonexistent/" + name;
    }
    return player;
}

// The "status N" lines that the wrapper appended after each run.
std::vector<std::string> statusLines(const std::string& log) {
    std::vector<std::string> out;
    std::istringstream in(log);
    for (std::string line; std::getline(in, line);)
        if (line.starts_with("status ")) out.push_back(line);
    return out;
}

// The whole output of `command` (run by /bin/sh) and its exit status.
std::pair<std::string, int> commandOutput(const std::string& command) {
    FILE* pipe = popen((command + " 2>&1 </dev/null").c_str(), "r");
    if (pipe == nullptr) return {"popen failed", -1};
    std::string out;
    char buf[4096];
    for (std::size_t n; (n = std::fread(buf, 1, sizeof buf, pipe)) > 0;) out.append(buf, n);
    const int status = pclose(pipe);
    return {out, WIFEXITED(status) ? WEXITSTATUS(status) : -1};
}

// bin/NAME, recording its arguments in runs.log, then running the real NAME; returns NAME.log.
fs::path addWrappedPlayer(InstalledProgram& p, const std::string& name) {
    const std::string log = (p.dir() / (name + ".log")).string();
    p.addRecordingPlayer(name, "'" + realPlayer(name).string() + "' \"$@\" >> '" + log + "' 2>&1\n"
                               "status=$?\n"
                               "echo \"status $status\" >> '" + log + "'\n"
                               "echo \"" + name + " played ${1##*/}: status $status\"\n"
                               "read -r _\n"
                               "exit $status");
    return log;
}

// The screen cell where text first appears.
std::optional<std::pair<int, int>> locate(const PtyTerminal& t, const std::string& text,
                                          int rows = 25) {
    for (int r = 0; r < rows; ++r) {
        const std::string row = t.row(r);
        const std::size_t at = row.find(text);
        if (at == std::string::npos) continue;
        int col = 0;
        for (std::size_t i = 0; i < at; ++i)
            col += (static_cast<unsigned char>(row[i]) & 0xC0) != 0x80;
        return std::pair{r, col};
    }
    return std::nullopt;
}

std::optional<int> backgroundAt(const PtyTerminal& t, const std::string& text) {
    const auto at = locate(t, text);
    if (!at) return std::nullopt;
    return t.background(at->first, at->second);
}

const std::string kXmpSwitches = "-N --nocmd -t 1";  // the null driver, one second at most

class RealPlayersE2E : public ::testing::Test {
protected:
    InstalledProgram p;
    const fs::path demo = qvtest::builtProgram("demo/DEMO.MOD");

    fs::path copyDemo(const std::string& name) {
        const fs::path to = p.music() / name;
        fs::copy_file(demo, to);
        return to;
    }

    // Waits for the wrapper's line after the run of file, then lets the program come back.
    static void finishRun(PtyTerminal& t, const std::string& player, const std::string& file) {
        ASSERT_TRUE(t.waitFor(player + " played " + file + ": status", 20s)) << t.screenText();
        EXPECT_FALSE(t.contains("Player Config:")) << "the window was not closed for the player";
        t.type("\r");
        ASSERT_TRUE(t.waitFor("Player Config:", 20s)) << t.screenText();
    }

    void exitProgram(PtyTerminal& t) {
        t.alt('x');
        ASSERT_EQ(t.waitExit(20s), 0) << t.screenText();
        EXPECT_EQ(t.unrestored(), "");
    }
};

TEST_F(RealPlayersE2E, SilentXmpPlaysTheDemoModuleAndTheWindowComesBackWithTheFileSelected) {
    ASSERT_EQ(kXmpSwitches.size(), 15u);  // the whole Switches field
    p.touch("ANOTHER.MOD");
    const fs::path song = copyDemo("DEMO.MOD");
    const fs::path log = addWrappedPlayer(p, "xmp");
    p.writeConfig({ProgramWorld::playerSet("Silent xmp", "XMP", "*.MOD", kXmpSwitches, "", 1)});
    PtyTerminal t(p.options());
    ASSERT_TRUE(t.waitFor("DEMO.MOD", 20s)) << t.screenText();
    const std::optional<int> plain = backgroundAt(t, "DEMO.MOD");
    t.press(tk::Key::Down);
    ASSERT_TRUE(t.waitUntil([&] { return backgroundAt(t, "DEMO.MOD") != plain; }, 20s))
        << t.screenText();
    const std::optional<int> selected = backgroundAt(t, "DEMO.MOD");
    t.press(tk::Key::Enter);

    finishRun(t, "xmp", "DEMO.MOD");
    // The file first, then the switches as words.
    EXPECT_EQ(p.runs(),
              std::vector<std::string>{"xmp [" + song.string() + "] [-N] [--nocmd] [-t] [1]"});
    const std::string out = fileText(log);
    EXPECT_NE(out.find("Using null output"), std::string::npos) << out;
    EXPECT_NE(out.find("Module type  : Protracker M.K."), std::string::npos) << out;
    EXPECT_EQ(out.find("xmp: "), std::string::npos) << "xmp reported an error:\n" << out;
    EXPECT_EQ(statusLines(out), std::vector<std::string>{"status 0"}) << out;
    ASSERT_TRUE(t.waitUntil([&] { return backgroundAt(t, "DEMO.MOD") == selected; }, 20s))
        << t.screenText();
    EXPECT_EQ(backgroundAt(t, "ANOTHER.MOD"), plain);
    exitProgram(t);
}

TEST_F(RealPlayersE2E, TheJukeBoxPlaysTwoQueuedModulesWithXmpInOrder) {
    const fs::path one = copyDemo("ONE.MOD"), two = copyDemo("TWO.MOD");
    const fs::path log = addWrappedPlayer(p, "xmp");
    p.writeConfig({ProgramWorld::playerSet("Silent xmp", "XMP", "*.MOD", kXmpSwitches, "", 1)});
    PtyTerminal t(p.options());
    ASSERT_TRUE(t.waitFor("TWO.MOD", 20s)) << t.screenText();
    t.alt('q');
    t.alt('q');
    t.alt('j');
    ASSERT_TRUE(t.waitFor("Quorvane 1.40 Jukebox", 20s)) << t.screenText();
    t.alt('p');

    ASSERT_TRUE(t.waitFor("xmp played ONE.MOD: status", 20s)) << t.screenText();
    t.type("\r");
    finishRun(t, "xmp", "TWO.MOD");
    EXPECT_EQ(p.runs(),
              (std::vector<std::string>{"xmp [" + one.string() + "] [-N] [--nocmd] [-t] [1]",
                                        "xmp [" + two.string() + "] [-N] [--nocmd] [-t] [1]"}));
    const std::string out = fileText(log);
    for (const fs::path& song : {one, two})
        EXPECT_NE(out.find("Loading " + song.string()), std::string::npos) << out;
    EXPECT_EQ(out.find("xmp: "), std::string::npos) << "xmp reported an error:\n" << out;
    EXPECT_EQ(statusLines(out), (std::vector<std::string>{"status 0", "status 0"})) << out;
    exitProgram(t);
}

// openmpt123 has no null output: --render writes the module's sound to MODULE.wav beside it
// (and refuses to overwrite one), which plays it silently and proves that it was played.
TEST_F(RealPlayersE2E, OpenMptAsTheSecondSetRendersTheDemoModule) {
    const fs::path song = copyDemo("DEMO.MOD");
    const fs::path log = addWrappedPlayer(p, "openmpt123");
    addWrappedPlayer(p, "xmp");
    p.writeConfig({ProgramWorld::playerSet("A silent xmp", "XMP", "*.MOD", kXmpSwitches, "", 1),
                   ProgramWorld::playerSet("OpenMPT", "OPENMPT123", "*.MOD", "--render")});
    PtyTerminal t(p.options());
    ASSERT_TRUE(t.waitFor("A silent xmp", 20s)) << t.screenText();
    t.alt('c');
    t.press(tk::Key::Down);
    ASSERT_TRUE(t.waitFor("OpenMPT", 20s)) << t.screenText();
    t.alt('f');
    t.press(tk::Key::Enter);

    finishRun(t, "openmpt123", "DEMO.MOD");
    EXPECT_EQ(p.runs(), std::vector<std::string>{"openmpt123 [" + song.string() + "] [--render]"});
    const std::string out = fileText(log);
    EXPECT_NE(out.find("Type.......: mod (ProTracker MOD (M.K.))"), std::string::npos) << out;
    EXPECT_EQ(statusLines(out), std::vector<std::string>{"status 0"}) << out;
    const std::string wav = fileText(p.music() / "DEMO.MOD.wav");
    ASSERT_GT(wav.size(), 44u) << "no sound rendered";
    EXPECT_EQ(wav.substr(0, 4), "RIFF");
    EXPECT_EQ(wav.substr(8, 4), "WAVE");
    EXPECT_GT(wav.size(), 48000u * 2 * 2) << "less than a second of sound";
    EXPECT_TRUE(t.contains("OpenMPT")) << t.screenText();
    exitProgram(t);
}

// The module as the format lays it out: a 1084-byte header (title, 31 sample headers, the song
// length and order table, "M.K." at 1080), the patterns the order table names, the samples.
TEST(DemoModule, IsAProTrackerModuleOfHeaderPatternsAndSamples) {
    const std::string mod = fileText(qvtest::builtProgram("demo/DEMO.MOD"));
    ASSERT_GT(mod.size(), 1084u);
    EXPECT_EQ(mod.substr(1080, 4), "M.K.");
    const auto byte = [&](std::size_t at) { return static_cast<std::uint8_t>(mod[at]); };
    const int length = byte(950);
    ASSERT_GE(length, 1);
    int patterns = 0;
    for (int i = 0; i < length; ++i) patterns = std::max(patterns, byte(952 + i) + 1);
    std::size_t samples = 0;
    for (int s = 0; s < 31; ++s)
        samples += 2u * (byte(20 + 30 * s + 22) << 8 | byte(20 + 30 * s + 23));
    EXPECT_GT(samples, 0u);
    EXPECT_EQ(mod.size(), 1084u + 1024u * patterns + samples);
}

TEST(DemoModule, XmpAndOpenMptLoadItAsAFourChannelProTrackerModule) {
    const std::string demo = qvtest::builtProgram("demo/DEMO.MOD").string();
    const auto [xmp, xmpStatus] =
        commandOutput("'" + realPlayer("xmp").string() + "' --load-only '" + demo + "'");
    EXPECT_EQ(xmpStatus, 0);
    for (const char* line : {"Module name  : quorvane demo", "Module type  : Protracker M.K.",
                             "Module length: 1 patterns", "Channels     : 4"})
        EXPECT_NE(xmp.find(line), std::string::npos) << line << " not in\n" << xmp;
    const auto [mpt, mptStatus] =
        commandOutput("'" + realPlayer("openmpt123").string() + "' --info '" + demo + "'");
    EXPECT_EQ(mptStatus, 0);
    for (const char* line : {"Type.......: mod (ProTracker MOD (M.K.))",
                             "Title......: quorvane demo", "Channels...: 4", "Orders.....: 1"})
        EXPECT_NE(mpt.find(line), std::string::npos) << line << " not in\n" << mpt;
}

}  // namespace
