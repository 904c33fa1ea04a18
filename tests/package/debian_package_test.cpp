// The Debian package that scripts/package builds, as a user gets it: its files where Debian keeps
// them, and its first run. The package is unpacked with dpkg -x into a temporary root owned by
// root, as a system install is, and run in a pseudo-terminal by an unprivileged user ("nobody")
// with an empty home of its own, so the program's directory is another user's, as /usr/bin is.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "support/case_name.h"
#include "support/pty_terminal.h"
#include "unpacked_package.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using qvtest::architecture;
using qvtest::output;
using qvtest::package;
using qvtest::PtyOptions;
using qvtest::PtyTerminal;
using qvtest::quoted;
using qvtest::trimmed;
using qvtest::UnpackedPackage;

constexpr uid_t kNobody = 65534;

std::string field(const std::string& name) { return trimmed(output("dpkg-deb -f " + quoted(package()) + " " + name)); }

std::string fileText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void writeScript(const fs::path& path, const std::string& body) {
    std::ofstream(path) << "#!/bin/sh\n" << body << "\n";
    fs::permissions(path, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                              fs::perms::others_read | fs::perms::others_exec);
}

struct Shipped {
    const char* what;
    const char* path;      // in the unpacked root
    unsigned mode;
    std::string fileSays;  // a part of what file(1) says of it
};
void PrintTo(const Shipped& s, std::ostream* os) { *os << s.what; }

class PackageFiles : public ::testing::TestWithParam<Shipped> {};

TEST_P(PackageFiles, AreWhereDebianKeepsThem) {
    UnpackedPackage u;
    ASSERT_TRUE(u.unpacked()) << package();
    const fs::path path = u.root() / GetParam().path;
    struct stat st {};
    ASSERT_EQ(lstat(path.c_str(), &st), 0) << path;
    EXPECT_TRUE(S_ISREG(st.st_mode)) << path;
    EXPECT_EQ(st.st_mode & 07777, GetParam().mode) << path;
    EXPECT_NE(output("file -b " + quoted(path)).find(GetParam().fileSays), std::string::npos)
        << output("file -b " + quoted(path));
}

INSTANTIATE_TEST_SUITE_P(
    Deb, PackageFiles,
    ::testing::Values(Shipped{"the program, stripped", "usr/bin/quorvane", 0755, ", stripped"},
                      Shipped{"gusmod where the program looks for its own players", "usr/lib/quorvane/gusmod", 0755,
                              "shell script"},
                      Shipped{"the man page, compressed", "usr/share/man/man1/quorvane.1.gz", 0644, "gzip compressed"},
                      Shipped{"the demo module", "usr/share/quorvane/demo/DEMO.MOD", 0644, "Protracker module"},
                      Shipped{"the desktop entry", "usr/share/applications/org.example.quorvane.desktop", 0644,
                              "text"},
                      Shipped{"the AppStream file", "usr/share/metainfo/org.example.quorvane.metainfo.xml", 0644,
                              "XML"},
                      Shipped{"the icon", "usr/share/icons/hicolor/scalable/apps/org.example.quorvane.svg", 0644,
                              "SVG"},
                      Shipped{"the bash completion", "usr/share/bash-completion/completions/quorvane", 0644, "text"},
                      Shipped{"the README, compressed as Debian keeps documents", "usr/share/doc/quorvane/README.md.gz",
                              0644, "gzip compressed"},
                      Shipped{"the copyright", "usr/share/doc/quorvane/copyright", 0644, "text"},
                      Shipped{"the changelog", "usr/share/doc/quorvane/changelog.Debian.gz", 0644,
                              "gzip compressed"}),
    qvtest::NamedByWhat());

TEST(PackageControl, DependsOnTheBinarysLibrariesAndRecommendsAModulePlayer) {
    EXPECT_EQ(field("Package"), "quorvane");
    EXPECT_EQ(field("Version"), "1.40-1");
    EXPECT_EQ(field("Architecture"), architecture());
    const std::string depends = field("Depends");
    for (const char* library : {"libc6", "libtinfo6"})
        EXPECT_NE(depends.find(library), std::string::npos) << library << " in " << depends;
    // The C++ runtime is linked into the program, so the package does not depend on it.
    EXPECT_EQ(depends.find("libstdc++"), std::string::npos) << depends;
    EXPECT_EQ(field("Recommends"), "xmp | openmpt123");
}

// The first run of a new user, with nothing but a silent stand-in for xmp on PATH and the demo
// module in the directory it starts in.
class SystemInstall : public ::testing::Test {
protected:
    UnpackedPackage u;

    void SetUp() override {
        if (geteuid() != 0) GTEST_SKIP() << "a tree of another user's and a run as another user need root";
        ASSERT_TRUE(u.unpacked()) << package();
        for (const auto& e : fs::recursive_directory_iterator(u.root())) ASSERT_EQ(lchown(e.path().c_str(), 0, 0), 0);
        for (const fs::path& d : {home(), music(), silent(), out()}) {
            fs::create_directory(d);
            ASSERT_EQ(chown(d.c_str(), kNobody, kNobody), 0);
        }
        fs::permissions(home(), fs::perms::owner_all);
        fs::copy_file(qvtest::buildDir() / "demo" / "DEMO.MOD", music() / "DEMO.MOD");
        // An xmp whose first sound output works, which plays nothing.
        writeScript(silent() / "xmp", "[ \"$1\" = --probe-only ] && exit 0\n"
                                      "for a; do printf '[%s]' \"$a\" >> '" + played().string() + "'; done");
    }

    fs::path home() const { return u.dir() / "home"; }
    fs::path music() const { return u.dir() / "music"; }
    fs::path silent() const { return u.dir() / "silent"; }
    fs::path out() const { return u.dir() / "out"; }
    fs::path played() const { return out() / "played"; }
    fs::path program() const { return u.root() / "usr/bin/quorvane"; }
    fs::path userConfig() const { return home() / ".config/quorvane/DULVO.CFG"; }
    std::string path() const { return silent().string() + ":/usr/bin:/bin"; }

    // The program as "nobody", with a home of its own and the silent player on PATH.
    std::vector<std::string> asNobody(const std::vector<std::string>& arguments) const {
        std::vector<std::string> argv{"/usr/bin/setpriv", "--reuid=65534", "--regid=65534", "--clear-groups", "--",
                                      program().string()};
        argv.insert(argv.end(), arguments.begin(), arguments.end());
        return argv;
    }

    std::string helpText() const {
        std::string command = "cd " + quoted(music()) + " && env -i HOME=" + quoted(home()) + " PATH=" + path();
        for (const std::string& word : asNobody({"--help"})) command += " " + word;
        return output(command);
    }

    // Started with `arguments` in `cwd`, the window lists the demo; Enter plays it (the silent
    // player is handed `module`), the window comes back, and Exit ends the program.
    void playTheDemo(const std::vector<std::string>& arguments, const fs::path& cwd, const fs::path& module) {
        PtyOptions o;
        o.argv = asNobody(arguments);
        o.cwd = cwd;
        o.env = {"HOME=" + home().string(), "PATH=" + path()};
        PtyTerminal t(o);
        ASSERT_TRUE(t.waitUntil([&] { return t.contains("DEMO.MOD") && t.contains("GusMod 2.04"); }, 20s))
            << t.screenText();
        t.press(tk::Key::Enter);
        ASSERT_TRUE(t.waitUntil([&] { return fs::exists(played()); }, 20s)) << t.screenText();
        EXPECT_EQ(fileText(played()), "[-d][pulseaudio][" + module.string() + "]");
        ASSERT_TRUE(t.waitUntil([&] { return t.contains("Player Config:") && t.contains("DEMO.MOD"); }, 20s))
            << t.screenText();
        t.alt('x');
        EXPECT_EQ(t.waitExit(20s), 0) << t.screenText();
    }
};

TEST_F(SystemInstall, HelpNamesThePerUserFileAndWhy) {
    const std::string help = helpText();
    EXPECT_NE(help.find("Player Sets: " + userConfig().string()), std::string::npos) << help;
    EXPECT_NE(help.find((u.root() / "usr/bin").string() + ": the directory is owned by root, not by you"),
              std::string::npos)
        << help;
    EXPECT_FALSE(fs::exists(home() / ".config")) << "--help makes nothing";
}

TEST_F(SystemInstall, AFirstRunMakesThePerUserFileAndPlaysTheDemoThroughTheShippedGusmod) {
    // The only gusmod the program can find is the one the package put in usr/lib/quorvane.
    for (const char* dir : {"/usr/bin", "/bin"}) ASSERT_FALSE(fs::exists(fs::path(dir) / "gusmod")) << dir;
    playTheDemo({}, music(), music() / "DEMO.MOD");
    if (HasFatalFailure()) return;

    // The first-run Player Set, in a directory private to the user; nothing beside the program.
    const std::string record = fileText(userConfig());
    ASSERT_EQ(record.size(), 110u) << userConfig();
    EXPECT_EQ(record.substr(0, 6), "GUSMOD");
    struct stat st {};
    ASSERT_EQ(stat(userConfig().parent_path().c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0700u);
    EXPECT_EQ(st.st_uid, kNobody);
    EXPECT_FALSE(fs::exists(u.root() / "usr/bin/DULVO.CFG"));
}

// What --help tells a new user to try works as told, from any directory: the window opens on
// the shipped demo directory and plays its module.
TEST_F(SystemInstall, TheShippedDemoPlaysAsTheHelpTellsToTryIt) {
    const std::string help = helpText();
    ASSERT_NE(help.find("quorvane /usr/share/quorvane/demo"), std::string::npos) << help;
    playTheDemo({(u.root() / "usr/share/quorvane/demo").string()}, home(),
                u.root() / "usr/share/quorvane/demo/DEMO.MOD");
}

}  // namespace
