// Where DULVO.CFG is kept, decided from the facts of the host: beside the program when it is there
// or the directory is the user's, else per user under XDG_CONFIG_HOME or ~/.config, else the one
// line that names both places.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <ostream>
#include <string>

#include "DULVO1/playersets/config_place.h"
#include "DULVO1/playersets/player_sets.h"
#include "msdos/env_guard.h"
#include "playersets_support.h"
#include "support/case_name.h"

namespace {

using qv::ConfigWhere;

// The program's directory as the host shows it.
enum class Dir { Mine, NotOwned, ReadOnly, Missing };

// The per-user directory: there and writable, to be made, or refused.
enum class UserDir { There, ToMake, NotWritable, CannotMake };

// One row of the rule's table: the fields down to userFile are the host's facts going in, and
// where, file and message are the place expected to come out.
struct PlaceCase {
    const char* what;
    std::string programDir;
    Dir dir;
    bool besideFile;
    std::string xdg;
    std::string home;
    UserDir userDir;
    bool userFile;
    ConfigWhere where;
    std::string file;
    std::string message;  // why that file, or the failure
};
// GoogleTest finds this by argument lookup and uses it to print a parameter, so a failing row
// shows its name and not a dump of its bytes.
void PrintTo(const PlaceCase& c, std::ostream* os) { *os << c.what; }

// Each Dir differs from Mine in the facts that matter to it alone. NotOwned stays writable, so
// only ownership can rule it out; ReadOnly stays the user's, so only writable and its reason can.
msdos::DirFacts programDirFacts(Dir dir) {
    msdos::DirFacts d;
    d.exists = dir != Dir::Missing;
    d.ownedByUser = dir != Dir::NotOwned;
    d.owner = dir == Dir::NotOwned ? "root" : "ann";
    d.writable = dir == Dir::Mine || dir == Dir::NotOwned;  // root may write another's directory
    if (dir == Dir::ReadOnly) d.reason = "Read-only file system";
    if (dir == Dir::Missing) d.reason = "No such file or directory";
    return d;
}

// Here writable also answers for a directory that is still to be made. ToMake is exists false with
// writable true, CannotMake is false for both, and NotWritable exists but refuses. The two
// refusals carry the same reason, so their messages differ only by what exists says.
msdos::DirFacts userDirFacts(UserDir dir) {
    msdos::DirFacts d;
    d.exists = dir == UserDir::There || dir == UserDir::NotWritable;
    d.ownedByUser = d.exists;
    d.writable = dir == UserDir::There || dir == UserDir::ToMake;
    if (!d.writable) d.reason = "Permission denied";
    return d;
}

// The row's two enums are spelled out into DirFacts and the rest is passed on as it is. Nothing is
// read from the real host, so the rows give the same result for any user and on any machine.
qv::ConfigPlaceFacts factsOf(const PlaceCase& c) {
    qv::ConfigPlaceFacts f;
    f.programDir = c.programDir;
    f.programDirFacts = programDirFacts(c.dir);
    f.besideFile = c.besideFile;
    f.xdgConfigHome = c.xdg;
    f.home = c.home;
    f.userDirFacts = userDirFacts(c.userDir);
    f.userFile = c.userFile;
    return f;
}

// The expected reasons are compared letter by letter with ConfigPlace::why, so a change to the
// program's wording has to be made here too.
const std::string kMade = "the program's directory is yours and writable, so it is made there on the first run";
const std::string kBesideThere = "it is there, beside the program";
const std::string kUserThere = "it is there, and there is none beside the program";
// The argument is the directory and the reason together, as in "/usr/bin: a system directory".
// When the program's directory is unknown there is no path to name, and the row passes the reason
// alone.
std::string madePerUser(const std::string& dirAndReason) {
    return "none beside the program, where it cannot be made (" + dirAndReason + "), so it is made here on the first run";
}

// Carries no state of its own: each row builds its facts afresh, so rows can be added or moved
// freely.
class ConfigPlaceRule : public ::testing::TestWithParam<PlaceCase> {};

TEST_P(ConfigPlaceRule, NamesTheFileUsedAndWhy) {
    const PlaceCase& c = GetParam();
    const qv::ConfigPlace place = qv::ChooseConfigPlace(factsOf(c));
    EXPECT_EQ(place.where, c.where);
    EXPECT_EQ(place.file, c.file);
    // The message column has two meanings: for Neither it is the failure, otherwise it is the
    // reason, and then the failure has to be empty. A Neither row leaves why unchecked.
    if (c.where == ConfigWhere::Neither) {
        EXPECT_EQ(place.failure, c.message);
    } else {
        EXPECT_EQ(place.why, c.message);
        EXPECT_EQ(place.failure, "");
    }
    // Only a per-user directory that is not there yet is made.
    EXPECT_EQ(place.makeDir, c.where == ConfigWhere::PerUser && c.userDir == UserDir::ToMake && !c.userFile);
}

// Most rows run as this user, whose per-user file is the second constant as long as
// XDG_CONFIG_HOME is empty or relative.
const std::string kAnn = "/home/ann";
const std::string kAnnFile = "/home/ann/.config/quorvane/DULVO.CFG";

// The rows pin the order of the choice: a file beside the program wins, then an existing per-user
// file, then a new file beside the program, then a new per-user one. With Dir::Mine and no file
// beside, userFile true gives kAnnFile and userFile false gives the program's directory. The
// system directories stand apart: root owns /usr/bin and can write there, yet the file still goes
// to /root/.config. XDG_CONFIG_HOME changes only the per-user path, so with an own directory such
// as /media/stick/qv it has no effect.
INSTANTIATE_TEST_SUITE_P(
    Facts, ConfigPlaceRule,
    ::testing::Values(
        // The program's directory is the user's: a build tree, ~/.local/bin, a USB stick.
        PlaceCase{"build tree, first run", "/home/ann/qv/build", Dir::Mine, false, "", kAnn, UserDir::ToMake, false,
                  ConfigWhere::Beside, "/home/ann/qv/build/DULVO.CFG", kMade},
        PlaceCase{"build tree with its file", "/home/ann/qv/build", Dir::Mine, true, "", kAnn, UserDir::ToMake, false,
                  ConfigWhere::Beside, "/home/ann/qv/build/DULVO.CFG", kBesideThere},
        PlaceCase{"own directory, but a per-user file", "/home/ann/.local/bin", Dir::Mine, false, "", kAnn,
                  UserDir::There, true, ConfigWhere::PerUser, kAnnFile, kUserThere},
        PlaceCase{"both files: beside wins", "/home/ann/.local/bin", Dir::Mine, true, "", kAnn, UserDir::There, true,
                  ConfigWhere::Beside, "/home/ann/.local/bin/DULVO.CFG", kBesideThere},
        PlaceCase{"XDG set, own directory", "/media/stick/qv", Dir::Mine, false, "/xdg", kAnn, UserDir::ToMake, false,
                  ConfigWhere::Beside, "/media/stick/qv/DULVO.CFG", kMade},
        // A directory that is not the user's, or not writable.
        PlaceCase{"system install, first run", "/usr/bin", Dir::NotOwned, false, "", kAnn, UserDir::ToMake, false,
                  ConfigWhere::PerUser, kAnnFile, madePerUser("/usr/bin: a system directory")},
        PlaceCase{"root runs a system install", "/usr/bin", Dir::Mine, false, "", "/root", UserDir::ToMake, false,
                  ConfigWhere::PerUser, "/root/.config/quorvane/DULVO.CFG",
                  madePerUser("/usr/bin: a system directory")},
        PlaceCase{"root runs /usr/local/bin", "/usr/local/bin", Dir::Mine, false, "", "/root", UserDir::There,
                  false, ConfigWhere::PerUser, "/root/.config/quorvane/DULVO.CFG",
                  madePerUser("/usr/local/bin: a system directory")},
        PlaceCase{"another's directory that root can write", "/opt/qv", Dir::NotOwned, false, "", kAnn,
                  UserDir::ToMake, false, ConfigWhere::PerUser, kAnnFile,
                  madePerUser("/opt/qv: the directory is owned by root, not by you")},
        PlaceCase{"own directory on a read-only mount", "/media/cd", Dir::ReadOnly, false, "", kAnn,
                  UserDir::There, false, ConfigWhere::PerUser, kAnnFile,
                  madePerUser("/media/cd: the directory is not writable: Read-only file system")},
        PlaceCase{"another's directory with a file beside", "/opt/qv", Dir::NotOwned, true, "", kAnn,
                  UserDir::There, true, ConfigWhere::Beside, "/opt/qv/DULVO.CFG", kBesideThere},
        PlaceCase{"system install, later runs", "/usr/bin", Dir::NotOwned, false, "", kAnn, UserDir::There, true,
                  ConfigWhere::PerUser, kAnnFile, kUserThere},
        PlaceCase{"the program's directory cannot be found", "", Dir::Missing, false, "", kAnn, UserDir::ToMake,
                  false, ConfigWhere::PerUser, kAnnFile,
                  madePerUser("the program's directory cannot be found")},
        // XDG_CONFIG_HOME set, relative, with a trailing slash.
        PlaceCase{"XDG set", "/usr/bin", Dir::NotOwned, false, "/xdg", kAnn, UserDir::ToMake, false,
                  ConfigWhere::PerUser, "/xdg/quorvane/DULVO.CFG", madePerUser("/usr/bin: a system directory")},
        PlaceCase{"XDG set, its file there", "/usr/bin", Dir::NotOwned, false, "/xdg/", kAnn, UserDir::There, true,
                  ConfigWhere::PerUser, "/xdg/quorvane/DULVO.CFG", kUserThere},
        PlaceCase{"XDG relative: ~/.config", "/usr/bin", Dir::NotOwned, false, "cfg", kAnn, UserDir::ToMake, false,
                  ConfigWhere::PerUser, kAnnFile, madePerUser("/usr/bin: a system directory")},
        // Neither place.
        PlaceCase{"system install, no home", "/usr/bin", Dir::NotOwned, false, "", "/nonexistent",
                  UserDir::CannotMake, false, ConfigWhere::Neither, "",
                  "DULVO.CFG can be kept neither beside the program (/usr/bin/DULVO.CFG: a system directory) nor "
                  "per user (/nonexistent/.config/quorvane/DULVO.CFG: the directory cannot be made: Permission "
                  "denied)"},
        PlaceCase{"per-user directory not writable", "/opt/qv", Dir::NotOwned, false, "/xdg", kAnn,
                  UserDir::NotWritable, false, ConfigWhere::Neither, "",
                  "DULVO.CFG can be kept neither beside the program (/opt/qv/DULVO.CFG: the directory is owned by "
                  "root, not by you) nor per user (/xdg/quorvane/DULVO.CFG: the directory is not writable: "
                  "Permission denied)"},
        PlaceCase{"HOME unset, XDG relative", "/usr/bin", Dir::NotOwned, false, "cfg", "", UserDir::ToMake, false,
                  ConfigWhere::Neither, "",
                  "DULVO.CFG can be kept neither beside the program (/usr/bin/DULVO.CFG: a system directory) nor "
                  "per user (no directory: neither XDG_CONFIG_HOME nor HOME is an absolute path)"}),
    qvtest::NamedByWhat());

// The directory is made from the two strings alone. A trailing slash must not be doubled, so
// "/xdg/" and "/xdg" give the same result. "~/cfg" counts as relative, since a tilde is expanded
// by the shell and not in a path; with HOME empty as well, nothing absolute is left and the result
// is empty.
TEST(ConfigPlace, UserConfigDirFollowsXdgWhenAbsolute) {
    const struct {
        std::string xdg, home, dir;
    } cases[] = {
        {"", "/home/ann", "/home/ann/.config/quorvane"},
        {"/xdg", "/home/ann", "/xdg/quorvane"},
        {"/xdg/", "/home/ann", "/xdg/quorvane"},
        {"xdg", "/home/ann/", "/home/ann/.config/quorvane"},
        {"~/cfg", "", ""},
        {"", "ann", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(qv::UserConfigDir(c.xdg, c.home), c.dir) << c.xdg << " " << c.home;
}

// The program's directory C:\QV made another's (root owns everything it can write) or read-only.
void makeNotTheUsers(const std::string& dir) {
    // Permission bits do not hold root back, so under root the directory is given to another id
    // instead; an ordinary user cannot give a directory away and takes the write permission from
    // it.
    if (geteuid() == 0) ASSERT_EQ(chown(dir.c_str(), 65534, 65534), 0);
    else ASSERT_EQ(chmod(dir.c_str(), 0555), 0);
}

// The rule as a whole program start carries it out: the facts come from real directories, and the
// file and its directories are really made.
TEST(ConfigPlace, APerUserFileIsMadeInAPrivateDirectoryWhenTheProgramsDirectoryIsNotTheUsers) {
    qvtest::ProgramWorld w;
    msdostest::EnvGuard env;
    // The variable holds a host path, while ConfigFileName below is the DOS name of the same
    // place. The cfg directory does not exist yet, so both it and quorvane below it have to be
    // made.
    env.set("XDG_CONFIG_HOME", w.hostPath("HOME/ann/cfg").string());
    // This has to come before start(), which looks at the directory and makes its choice.
    makeNotTheUsers(w.hostPath("QV").string());
    w.start();
    EXPECT_EQ(qv::State.ConfigFileName, "C:\\HOME\\ann\\cfg\\quorvane\\DULVO.CFG");
    std::ifstream in(w.hostPath("HOME/ann/cfg/quorvane/DULVO.CFG"), std::ios::binary);
    // A first run writes the whole default record, so the new file is compared byte by byte and
    // not just looked for.
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), qvtest::defaultRecord());
    EXPECT_FALSE(w.configExists()) << "nothing beside the program";
    struct stat st {};
    ASSERT_EQ(stat(w.hostPath("HOME/ann/cfg/quorvane").c_str(), &st), 0);
    // The mask drops the file type from st_mode but keeps the setuid, setgid and sticky bits, so
    // those must be clear too.
    EXPECT_EQ(st.st_mode & 07777, 0700u);
    ASSERT_EQ(stat(w.hostPath("HOME/ann/cfg").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0700u) << "each missing directory is private";
    // Gives the owner write permission again, without which an ordinary user could not remove
    // anything from QV.
    chmod(w.hostPath("QV").c_str(), 0755);
}

// The main window loads again after each player run. It opens the DULVO.CFG its start chose,
// though a file appears beside the program meanwhile, and makes the per-user directory again
// when the run removed it.
TEST(ConfigPlace, ThePlaceChosenAtTheStartIsKeptAcrossPlayerRuns) {
    qvtest::ProgramWorld w;
    msdostest::EnvGuard env;
    env.set("XDG_CONFIG_HOME", w.hostPath("HOME/ann/cfg").string());
    makeNotTheUsers(w.hostPath("QV").string());
    w.touch("SONG.MOD");
    w.start();
    const std::filesystem::path userDir = w.hostPath("HOME/ann/cfg/quorvane");
    // The hook stands in for the player and makes its changes between the two loads. It spoils the
    // first choice in both ways at once: the per-user directory is gone, and a file lies beside
    // the program in a directory that can be written again. Choosing anew would now pick the file
    // beside the program.
    w.interpreter().hook = [&](const msdos::PlayerLine*) {
        std::filesystem::remove_all(userDir);
        chmod(w.hostPath("QV").c_str(), 0755);
        w.touch("QV/DULVO.CFG");
        return msdos::RunOutcome{};
    };
    w.press(tk::Key::Enter);
    w.runUntilIdle();
    // One recorded command line shows that the player was run; without a run the checks below
    // would pass on the state left by the start.
    ASSERT_EQ(w.commandLines().size(), 1u);
    EXPECT_EQ(qv::State.ConfigFileName, "C:\\HOME\\ann\\cfg\\quorvane\\DULVO.CFG");
    std::ifstream in(userDir / "DULVO.CFG", std::ios::binary);
    // The directory was removed with its file, so these bytes can only come from a file written
    // again after the run.
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), qvtest::defaultRecord());
    EXPECT_EQ(w.configBytes(), "") << "the file beside the program is left alone";
    struct stat st {};
    ASSERT_EQ(stat(userDir.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0700u);
}

// A file that cannot be opened gives an empty string, the same as an empty file, so a comparison
// is telling only when the expected bytes are not empty.
std::string bytesOf(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The load after a player run opens the DULVO.CFG the load before opened, as the host spells it,
// though a file that the DOS name stands for now (one in upper case) appears beside it. A file
// the run renamed is looked up by its DOS name again, as at the start.
TEST(ConfigPlace, TheFileOpenedAtTheStartIsOpenedAgainAfterAPlayerRun) {
    qvtest::ProgramWorld w;
    w.writeConfig({qvtest::ProgramWorld::playerSet("Mine", "P", "*.MOD", "", "", 1)});
    // The host tells upper and lower case apart, so dulvo.cfg and DULVO.CFG can lie side by side,
    // though one DOS name stands for both.
    std::filesystem::rename(w.configPath(), w.hostPath("QV/dulvo.cfg"));
    const std::string mine = bytesOf(w.hostPath("QV/dulvo.cfg"));
    w.touch("SONG.MOD");
    w.start();
    ASSERT_EQ(qvtest::cmb1Items(), std::vector<std::string>{"Mine"});
    // One player run: what it changes on the host, and the spelling of the file the next load must
    // open.
    struct Run {
        const char* what;
        std::function<void()> change;
        const char* opened;  // below QV
    };
    // The order matters, since the second run starts from what the first left: the user's
    // dulvo.cfg and an empty DULVO.CFG next to it.
    const std::vector<Run> runs = {
        {"a file in upper case appears", [&] { w.touch("QV/DULVO.CFG"); }, "dulvo.cfg"},
        {"renamed", [&] {
             // The upper-case file from the first run goes first, so that the renamed file is the
             // only one left that the DOS name can find.
             std::filesystem::remove(w.configPath());
             std::filesystem::rename(w.hostPath("QV/dulvo.cfg"), w.hostPath("QV/Dulvo.Cfg"));
         }, "Dulvo.Cfg"},
    };
    for (const Run& r : runs) {
        // Each pass sets a new hook; it holds r by reference, which is good only until this pass
        // ends, so the run has to finish within it.
        w.interpreter().hook = [&](const msdos::PlayerLine*) {
            r.change();
            return msdos::RunOutcome{};
        };
        w.press(tk::Key::Enter);
        w.runUntilIdle();
        EXPECT_EQ(qv::ConfigHostPath(), w.hostPath(std::string("QV/") + r.opened).string()) << r.what;
        // The set's name shows which file was read: the touched DULVO.CFG is empty and holds no
        // "Mine".
        EXPECT_EQ(qvtest::cmb1Items(), std::vector<std::string>{"Mine"}) << r.what;
        EXPECT_EQ(bytesOf(w.hostPath(std::string("QV/") + r.opened)), mine) << r.what;
    }
    // Neither load fell back to making a new file under the upper-case name; the one that was
    // touched was removed by the second run.
    EXPECT_FALSE(w.configExists()) << "no file is made";
}

}  // namespace
