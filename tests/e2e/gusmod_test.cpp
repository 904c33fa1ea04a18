// gusmod, the stand-in player of the first-run Player Set, run in a pseudo-terminal with fake
// players; and the first run of the program, which creates that set and plays through gusmod.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>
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
    // An xmp whose first sound output works.
    p.addRecordingPlayer("xmp", "[ \"$1\" = --probe-only ] && exit 0\necho 'fake xmp ended'\nread -r _");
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
    EXPECT_EQ(p.runs(), (std::vector<std::string>{"xmp [--probe-only] [-d] [pulseaudio]",
                                                  "xmp [-d] [pulseaudio] [" + (p.music() / "DEMO.MOD").string() + "]"}));
    t.type("\r");
    ASSERT_TRUE(t.waitFor("Player Config:", 20s)) << t.screenText();
    t.alt('x');
    ASSERT_EQ(t.waitExit(20s), 0) << t.screenText();
    EXPECT_EQ(t.unrestored(), "");
    EXPECT_EQ(fileText(p.config()), record) << "a run with no change rewrote the sets";
}

// Players whose sound outputs answer as the case says: each probe is recorded, and the module is
// played with the first output that opened, or not at all.
struct Sound {
    const char* what;
    std::string player;
    std::string probeAnswer;  // shell code after the probe is recorded: its exit status says
    std::vector<std::string> runs;  // after the module's path: the module's runs; "" for none
    bool played;
};
void PrintTo(const Sound& s, std::ostream* os) { *os << s.what; }

// The probes' runs as the fakes record them.
std::string openmptProbe(const std::string& driver) {
    return "openmpt123 [--driver] [" + driver + "] [--batch] [--] [/dev/null/gusmod-probe]";
}
std::string mpvProbe(const std::string& ao) {
    return "mpv [--no-config] [--ao=" + ao + "] [--really-quiet] [--no-video] [--length=0.05] [av://lavfi:anullsrc]";
}

class GusmodSound : public Gusmod, public ::testing::WithParamInterface<Sound> {};

TEST_P(GusmodSound, AsksThePlayerForARealOutputInTurnAndNeverLetsItChooseAFile) {
    const Sound& c = GetParam();
    p.addRecordingPlayer(c.player, "case \"$*\" in --probe-only*|*/dev/null/gusmod-probe|*av://lavfi:anullsrc) " + c.probeAnswer + " ;; esac\n"
                                   "echo $$ >> '" + (p.dir() / "pids").string() + "'\nexit 3");
    const fs::path song = p.touch("SONG.MOD");
    PtyTerminal t(gusmod({song.string()}));
    std::vector<std::string> expected = c.runs;
    if (c.played) {
        expected.back() += " [" + song.string() + "]";
        ASSERT_EQ(t.waitExit(20s), 3) << t.screenText();
        EXPECT_EQ(pids(), std::vector<std::string>{std::to_string(t.pid())}) << "the player replaced gusmod";
    } else {
        const std::map<std::string, std::string> checks = {{"xmp", "xmp --probe-only -d alsa"},
                                                            {"openmpt123", "openmpt123 --batch MODULE"},
                                                            {"mpv", "mpv --ao=alsa MODULE"}};
        const std::string notice = "gusmod: no sound output (check: " + checks.at(c.player) + "); press a key";
        ASSERT_TRUE(t.waitFor(notice, 20s)) << t.screenText();
        EXPECT_EQ(t.line(0), notice) << "not one row of the terminal";
        EXPECT_EQ(t.waitExit(300ms), std::nullopt) << "it did not wait for a key";
        t.type("k");
        ASSERT_EQ(t.waitExit(20s), 1) << t.screenText();
        EXPECT_TRUE(t.ttyModeAsAtStart()) << t.ttyMode();
    }
    EXPECT_EQ(p.runs(), expected);
}

INSTANTIATE_TEST_SUITE_P(
    Outputs, GusmodSound,
    ::testing::Values(
        Sound{"xmp with PulseAudio", "xmp", "exit 0",
              {"xmp [--probe-only] [-d] [pulseaudio]", "xmp [-d] [pulseaudio]"}, true},
        Sound{"xmp with ALSA only", "xmp", "[ \"$3\" = alsa ]; exit",
              {"xmp [--probe-only] [-d] [pulseaudio]", "xmp [--probe-only] [-d] [alsa]", "xmp [-d] [alsa]"}, true},
        Sound{"xmp without sound", "xmp", "exit 1",
              {"xmp [--probe-only] [-d] [pulseaudio]", "xmp [--probe-only] [-d] [alsa]",
               "xmp [--probe-only] [-d] [oss]"},
              false},
        Sound{"openmpt123 with PortAudio only", "openmpt123", "[ \"$2\" = portaudio ]; exit",
              {openmptProbe("pulseaudio"), openmptProbe("portaudio"), "openmpt123 [--driver] [portaudio]"},
              true},
        Sound{"openmpt123 without sound", "openmpt123", "exit 1",
              {openmptProbe("pulseaudio"), openmptProbe("portaudio")},
              false},
        Sound{"mpv with PulseAudio", "mpv", "[ \"$2\" = --ao=pulse ]; exit",
              {mpvProbe("pipewire"), mpvProbe("pulse"), "mpv [--ao=pulse]"},
              true},
        Sound{"mpv without sound", "mpv", "exit 2",
              {mpvProbe("pipewire"), mpvProbe("pulse"), mpvProbe("alsa"), mpvProbe("jack")},
              false}),
    qvtest::NamedByWhat());

struct OwnOutput {
    const char* what;
    std::string player;
    std::vector<std::string> options;
};
void PrintTo(const OwnOutput& o, std::ostream* os) { *os << o.what; }

class GusmodOwnOutput : public Gusmod, public ::testing::WithParamInterface<OwnOutput> {};

// Options that choose the output are the user's: the player gets them unchanged, unasked.
TEST_P(GusmodOwnOutput, OptionsThatChooseTheOutputGoToThePlayerUnasked) {
    addFake(GetParam().player);
    const fs::path song = p.touch("SONG.MOD");
    std::vector<std::string> arguments{song.string()};
    arguments.insert(arguments.end(), GetParam().options.begin(), GetParam().options.end());
    PtyTerminal t(gusmod(arguments));
    ASSERT_EQ(t.waitExit(20s), 3) << t.screenText();
    std::string run = GetParam().player;
    for (const std::string& a : arguments) run += " [" + a + "]";
    EXPECT_EQ(p.runs(), std::vector<std::string>{run});
}

INSTANTIATE_TEST_SUITE_P(
    Options, GusmodOwnOutput,
    ::testing::Values(OwnOutput{"xmp null output", "xmp", {"-N", "--nocmd", "-t", "1"}},
                      OwnOutput{"xmp driver named", "xmp", {"--driver=alsa"}},
                      OwnOutput{"openmpt123 render", "openmpt123", {"--render"}},
                      OwnOutput{"mpv null output", "mpv", {"--ao=null"}}),
    qvtest::NamedByWhat());

// The demo as scripts/run plays it, the program and gusmod side by side and the module in the
// directory it starts in, with the real xmp on a machine with no sound device: the player's
// file writer is never reached, so no file appears anywhere, and the line says what is wrong.
TEST(NoSoundE2E, TheDemoMakesNoFileAndSaysThereIsNoSoundOutput) {
    const fs::path xmp = qvtest::onPath("xmp");
    ASSERT_FALSE(xmp.empty()) << "the tests install xmp";
    for (const char* output : {"pulseaudio", "alsa", "oss"}) {
        const std::string probe = xmp.string() + " --probe-only -d " + output + " </dev/null >/dev/null 2>&1";
        if (std::system(probe.c_str()) == 0) GTEST_SKIP() << "this machine has sound: " << output;
    }
    InstalledProgram p;
    fs::copy_file(qvtest::builtProgram("demo/DEMO.MOD"), p.music() / "DEMO.MOD");
    PtyTerminal t(p.options());
    ASSERT_TRUE(t.waitUntil([&] { return t.contains("DEMO.MOD") && t.contains("GusMod 2.04"); }, 20s))
        << t.screenText();
    // Everything but the per-user configuration (the sound library keeps a file of its own in
    // XDG_CONFIG_HOME, which the tests place here too).
    auto tree = [&] {
        std::vector<std::string> files;
        for (auto e = fs::recursive_directory_iterator(p.dir()); e != fs::recursive_directory_iterator(); ++e) {
            if (e->path() == p.dir() / "config") e.disable_recursion_pending();
            else files.push_back(e->path().string());
        }
        std::sort(files.begin(), files.end());
        return files;
    };
    const std::vector<std::string> before = tree();

    t.press(tk::Key::Enter);
    ASSERT_TRUE(t.waitFor("gusmod: no sound output (check: xmp --probe-only -d alsa); press a key", 20s))
        << t.screenText();
    EXPECT_EQ(tree(), before);
    t.type("k");
    ASSERT_TRUE(t.waitFor("Player Config:", 20s)) << t.screenText();
    EXPECT_EQ(tree(), before);
    EXPECT_FALSE(fs::exists(p.music() / "out.wav"));
    t.alt('x');
    ASSERT_EQ(t.waitExit(20s), 0) << t.screenText();
}

}  // namespace
