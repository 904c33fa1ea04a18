// What the package gives a desktop and a shell, checked by the tools they use: its desktop
// entry (desktop-file-validate), its AppStream file (appstreamcli, without the network) and its
// bash completion of the command line, all as the package ships them.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "support/case_name.h"
#include "unpacked_package.h"

namespace {

namespace fs = std::filesystem;
using qvtest::output;
using qvtest::package;
using qvtest::quoted;
using qvtest::UnpackedPackage;

// Unpacks the package anew for each test and runs the desktop, AppStream and bash tools on the
// unpacked files, comparing what they print with fixed text. The commands that validate echo their
// exit status after their messages, so one string carries both. The paths are relative because
// they are joined to u.root(): joining an absolute path with / would drop the root and reach the
// running system's own files.
const fs::path kEntry = "usr/share/applications/org.example.quorvane.desktop";
const fs::path kMetainfo = "usr/share/metainfo/org.example.quorvane.metainfo.xml";
const fs::path kCompletion = "usr/share/bash-completion/completions/quorvane";

std::vector<std::string> lines(const fs::path& path) {
    std::ifstream in(path);
    std::vector<std::string> all;
    for (std::string line; std::getline(in, line);) all.push_back(line);
    return all;
}

// Matches a whole line, leading spaces included, so the XML lines looked for below depend on the
// file's indentation.
bool has(const std::vector<std::string>& all, const std::string& line) {
    return std::find(all.begin(), all.end(), line) != all.end();
}

TEST(DesktopEntry, IsValidAndStartsTheShippedProgramInATerminal) {
    UnpackedPackage u;
    ASSERT_TRUE(u.unpacked()) << package();
    const fs::path entry = u.root() / kEntry;
    // "0\n" alone means status 0 and not a word printed, so even a warning fails the test.
    EXPECT_EQ(output("desktop-file-validate " + quoted(entry) + " 2>&1; echo $?"), "0\n");
    const std::vector<std::string> all = lines(entry);
    for (const char* line : {"Exec=quorvane", "Terminal=true", "Categories=AudioVideo;Audio;Player;ConsoleOnly;",
                             "Icon=org.example.quorvane"})
        EXPECT_TRUE(has(all, line)) << line;
    EXPECT_TRUE(fs::exists(u.root() / "usr/bin/quorvane"));
    EXPECT_TRUE(fs::exists(u.root() / "usr/share/icons/hicolor/scalable/apps/org.example.quorvane.svg"));
}

TEST(AppStream, IsValidAndNamesTheDesktopEntryAndTheProgram) {
    UnpackedPackage u;
    ASSERT_TRUE(u.unpacked()) << package();
    const fs::path metainfo = u.root() / kMetainfo;
    // Here text is expected before the status, so only the last two characters are compared with
    // "0\n"; echo prints at least that many, which keeps the substr in range.
    const std::string said = output("appstreamcli validate --no-net --pedantic " + quoted(metainfo) + " 2>&1; echo $?");
    EXPECT_NE(said.find("Validation was successful"), std::string::npos) << said;
    EXPECT_EQ(said.substr(said.size() - 2), "0\n") << said;
    const std::vector<std::string> all = lines(metainfo);
    // The id is taken from kEntry, so renaming the desktop entry there changes what is expected
    // here too.
    EXPECT_TRUE(has(all, "  <launchable type=\"desktop-id\">" + kEntry.filename().string() + "</launchable>"));
    EXPECT_TRUE(has(all, "    <binary>quorvane</binary>"));
}

struct Completion {
    const char* what;
    std::vector<std::string> words;  // the command line, the word being completed last
    std::string expected;            // the completions, sorted, one a line
};
// Lets gtest print a case by its description instead of dumping its bytes.
void PrintTo(const Completion& c, std::ostream* os) { *os << c.what; }

class BashCompletion : public ::testing::TestWithParam<Completion> {};

// In a directory that holds a directory "Albums" and a file "Album.mod".
TEST_P(BashCompletion, OffersWhatTheCommandLineTakesThere) {
    UnpackedPackage u;
    ASSERT_TRUE(u.unpacked()) << package();
    // Both names begin with "Al", so that one word shows whether files are offered beside
    // directories.
    fs::create_directory(u.dir() / "Albums");
    std::ofstream(u.dir() / "Album.mod") << "M";
    std::string words;
    for (const std::string& w : GetParam().words) words += " " + qvtest::quoted(w);
    // The function the completion registers for quorvane, called as bash calls it.
    std::ofstream(u.dir() / "complete.sh") << "source " << quoted(u.root() / kCompletion) << "\n"
                                           << "cd " << quoted(u.dir()) << "\n"
                                           << "COMP_WORDS=(" << words << ")\n"
                                           << "COMP_CWORD=$((${#COMP_WORDS[@]} - 1))\n"
                                           << "read -r _ _ function _ < <(complete -p quorvane)\n"
                                           << "$function\n"
                                           << "for c in \"${COMPREPLY[@]}\"; do echo \"$c\"; done | sort\n";
    // The user's own bash start-up files are kept out, and error messages are part of the output,
    // so a completion that breaks also fails the cases that expect nothing.
    EXPECT_EQ(output("bash --norc --noprofile " + quoted(u.dir() / "complete.sh") + " 2>&1"), GetParam().expected);
}

// "Al" gives Albums alone as the first argument, Album.mod as well after --enqueue, and nothing
// once a directory has been given.
INSTANTIATE_TEST_SUITE_P(
    Deb, BashCompletion,
    ::testing::Values(
        Completion{"every option", {"quorvane", "--"}, "--enqueue\n--help\n--next\n--stop\n--version\n"},
        Completion{"an option by its start", {"quorvane", "--e"}, "--enqueue\n"},
        Completion{"only directories to start in", {"quorvane", "Al"}, "Albums\n"},
        Completion{"files and directories to enqueue", {"quorvane", "--enqueue", "Al"}, "Album.mod\nAlbums\n"},
        Completion{"more to enqueue after the first", {"quorvane", "--enqueue", "x.mod", "Al"},
                   "Album.mod\nAlbums\n"},
        Completion{"nothing after the directory", {"quorvane", "Albums", "Al"}, ""},
        Completion{"nothing after another option", {"quorvane", "--help", "--"}, ""}),
    qvtest::NamedByWhat());

}  // namespace
