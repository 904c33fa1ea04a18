// gusmod, the stand-in player of the first-run Player Set, run in a pseudo-terminal with fake
// players; and the first run of the program, which creates that set and plays through gusmod.
#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "installed_program.h"
#include "support/case_name.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using qvtest::fileText;
using qvtest::InstalledProgram;
using qvtest::PtyOptions;
using qvtest::PtyTerminal;

// gusmod installed beside the program, started from music/ with PATH holding bin/ (the fake
// players) and a directory of only the tools gusmod needs besides a player.
class Gusmod : public ::testing::Test {
protected:
    InstalledProgram p;

    void SetUp() override {
        fs::create_directories(tools());
        for (const char* tool : {"stty", "dd"}) {
            const fs::path real = qvtest::onPath(tool);
            ASSERT_FALSE(real.empty()) << tool;
            fs::create_symlink(real, tools() / tool);
        }
    }

    fs::path tools() const { return p.dir() / "tools"; }

    PtyOptions gusmod(const std::vector<std::string>& arguments) const {
        PtyOptions o;
        o.argv = {(p.dir() / "gusmod").string()};
        o.argv.insert(o.argv.end(), arguments.begin(), arguments.end());
        o.cwd = p.music();
        o.env = {"PATH=" + p.bin().string() + ":" + tools().string()};
        return o;
    }

    // A fake player that records its arguments and its process id, then ends with status 3.
    void addFake(const std::string& name) {
        p.addRecordingPlayer(name, "echo $$ >> '" + (p.dir() / "pids").string() + "'\nexit 3");
    }

    std::vector<std::string> pids() const { return qvtest::fileLines(p.dir() / "pids"); }
};

TEST_F(Gusmod, WithoutAPlayerItSaysSoAndWaitsForOneKeyWithoutEnter) {
    PtyTerminal t(gusmod({p.touch("SONG.MOD").string()}));
    const std::string notice =
        "gusmod: no module player found (install xmp, openmpt123 or mpv); press a key";
    ASSERT_TRUE(t.waitFor(notice, 20s)) << t.screenText();
    EXPECT_EQ(t.line(0), notice) << "not one row of the terminal";
    EXPECT_EQ(t.line(1), "");
    EXPECT_EQ(t.waitExit(300ms), std::nullopt) << "it did not wait for a key";
    t.type("k");
    ASSERT_EQ(t.waitExit(20s), 1) << t.screenText();
    EXPECT_TRUE(t.ttyModeAsAtStart()) << t.ttyMode();
}

struct Choice {
    const char* what;
    std::vector<std::string> installed;
    std::string chosen;
};
void PrintTo(const Choice& c, std::ostream* os) { *os << c.what; }

class GusmodChoice : public Gusmod, public ::testing::WithParamInterface<Choice> {};

// The player replaces gusmod (the same process, its exit status gusmod's), with the module as
// one argument and the options after it unchanged.
TEST_P(GusmodChoice, ExecsTheFirstPlayerFoundWithTheModuleAndTheOptions) {
    for (const std::string& name : GetParam().installed) addFake(name);
    const fs::path song = p.touch("my song;.mod");
    PtyTerminal t(gusmod({song.string(), "-o", "two words"}));
    ASSERT_EQ(t.waitExit(20s), 3) << t.screenText();
    EXPECT_EQ(p.runs(), std::vector<std::string>{GetParam().chosen + " [" + song.string() +
                                                 "] [-o] [two words]"});
    EXPECT_EQ(pids(), std::vector<std::string>{std::to_string(t.pid())});
}

INSTANTIATE_TEST_SUITE_P(
    Players, GusmodChoice,
    ::testing::Values(Choice{"xmp alone", {"xmp"}, "xmp"},
                      Choice{"xmp before the others", {"mpv", "openmpt123", "xmp"}, "xmp"},
                      Choice{"openmpt123 without xmp", {"mpv", "openmpt123"}, "openmpt123"},
                      Choice{"mpv alone", {"mpv"}, "mpv"}),
    qvtest::NamedByWhat());

struct Usage {
    const char* what;
    std::vector<std::string> arguments;
    int status;
    std::vector<std::string> says;
};
void PrintTo(const Usage& u, std::ostream* os) { *os << u.what; }

class GusmodUsage : public Gusmod, public ::testing::WithParamInterface<Usage> {};

TEST_P(GusmodUsage, SaysWhatItIs) {
    addFake("xmp");
    PtyOptions o = gusmod(GetParam().arguments);
    o.env = p.options().env;  // bin/ and the test's PATH: --help needs cat
    PtyTerminal t(o);
    ASSERT_EQ(t.waitExit(20s), GetParam().status) << t.screenText();
    for (const std::string& text : GetParam().says)
        EXPECT_TRUE(t.contains(text)) << text << "\n" << t.screenText();
    EXPECT_EQ(p.runs(), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(
    Arguments, GusmodUsage,
    ::testing::Values(Usage{"help",
                            {"--help"},
                            0,
                            {"Usage: gusmod MODULE [OPTIONS...]", "players found on PATH:",
                             "xmp openmpt123 mpv.", "it is not the MS-DOS GusMod player.",
                             "Options after the module are passed to the player"}},
                      Usage{"no module", {}, 2, {"gusmod: no module given (try gusmod --help)"}}),
    qvtest::NamedByWhat());

// No DULVO.CFG: the program makes it beside itself with the one set "GusMod 2.04" (program
// GUSMOD, mask *.MOD), found as the gusmod beside it, which hands the module to xmp.
TEST(FirstRunE2E, CreatesTheGusModSetBesideTheProgramAndPlaysTheModuleThroughGusmod) {
    InstalledProgram p;
    fs::copy_file(qvtest::builtProgram("demo/DEMO.MOD"), p.music() / "DEMO.MOD");
    p.addRecordingPlayer("xmp", "echo 'fake xmp ended'\nread -r _");
    ASSERT_FALSE(fs::exists(p.config()));
    PtyTerminal t(p.options());
    ASSERT_TRUE(t.waitFor("DEMO.MOD", 20s)) << t.screenText();
    ASSERT_TRUE(t.waitFor("GusMod 2.04", 20s)) << t.screenText();
    ASSERT_TRUE(fs::exists(p.config()));
    EXPECT_EQ(fs::file_size(p.config()), 110u);
    const std::string record = fileText(p.config());
    for (const char* field : {"GusMod 2.04", "GUSMOD", "*.MOD"})
        EXPECT_NE(record.find(field), std::string::npos) << field;
    EXPECT_FALSE(fs::exists(p.music() / "DULVO.CFG"));

    t.press(tk::Key::Enter);
    ASSERT_TRUE(t.waitFor("fake xmp ended", 20s)) << t.screenText();
    EXPECT_EQ(p.runs(),
              std::vector<std::string>{"xmp [" + (p.music() / "DEMO.MOD").string() + "]"});
    t.type("\r");
    ASSERT_TRUE(t.waitFor("Player Config:", 20s)) << t.screenText();
    t.alt('x');
    ASSERT_EQ(t.waitExit(20s), 0) << t.screenText();
    EXPECT_EQ(t.unrestored(), "");
    EXPECT_EQ(fileText(p.config()), record) << "a run with no change rewrote the sets";
}

}  // namespace
