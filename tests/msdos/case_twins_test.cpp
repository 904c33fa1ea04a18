// Host names that differ only in case: each gets a DOS name of its own, so that an upper-cased
// path names exactly one entry.
#include <gtest/gtest.h>

#include <algorithm>

#include "msdos/cp850.h"
#include "msdos/dos_view.h"
#include "msdos/host_name.h"
#include "subdirectory_names.h"
#include "temp_tree.h"

namespace {

using msdostest::TempTree;

std::vector<std::string> shownNames(const msdos::DosView& dos, const std::string& dosDir) {
    std::vector<std::string> names;
    for (const auto& e : dos.list(dosDir).value_or({})) names.push_back(e.name);
    std::sort(names.begin(), names.end());
    return names;
}

std::vector<std::string> sorted(std::vector<std::string> v) {
    std::sort(v.begin(), v.end());
    return v;
}

struct TwinCase {
    const char* label;
    std::vector<std::string> hostNames;  // in one directory
    std::vector<std::string> shown;      // CP850; "@name" stands for aliasOf(name)
};

std::string expectedForm(const std::string& s) { return s[0] == '@' ? msdos::aliasOf(s.substr(1)) : s; }

class CaseTwins : public testing::TestWithParam<TwinCase> {};

TEST_P(CaseTwins, TheUpperCaseNameKeepsItTheOthersShowTheirAliases) {
    TempTree tree;
    for (const auto& n : GetParam().hostNames) tree.touch("D/" + n);
    tree.makeView(tree.table());
    std::vector<std::string> expected;
    for (const auto& s : GetParam().shown) expected.push_back(expectedForm(s));
    EXPECT_EQ(shownNames(tree.view(), "C:\\D"), sorted(expected));
}

// The same names when a walk down a path below the directory reads it first (a look-up finds the
// twins without sorting the directory by name) and the listing is that reading, held by the look.
TEST_P(CaseTwins, AWalkThatReadsTheDirectoryFirstFindsTheSameNames) {
    TempTree tree;
    for (const auto& n : GetParam().hostNames) tree.touch("D/" + n);
    tree.makeView(tree.table());
    const msdos::DosView::Look look(tree.view());
    ASSERT_TRUE(tree.view().resolve("C:\\D\\zz"));  // not there, and not in upper case: read
    std::vector<std::string> expected;
    for (const auto& s : GetParam().shown) expected.push_back(expectedForm(s));
    EXPECT_EQ(shownNames(tree.view(), "C:\\D"), sorted(expected));
}

INSTANTIATE_TEST_SUITE_P(
    Table, CaseTwins,
    testing::Values(TwinCase{"TwoOneUpper", {"Music", "MUSIC"}, {"MUSIC", "@Music"}},
                    TwinCase{"ThreeOneUpper", {"song.mod", "SONG.MOD", "Song.Mod"}, {"SONG.MOD", "@song.mod", "@Song.Mod"}},
                    TwinCase{"NoneUpper", {"Music", "music"}, {"@Music", "@music"}},
                    TwinCase{"Accented", {"caf\xc3\xa9", "CAF\xc3\x89"}, {"CAF\x90", "@caf\xc3\xa9"}},
                    TwinCase{"NoTwins", {"Music", "Musik"}, {"Music", "Musik"}},
                    // y-diaeresis is Y in upper case: a twin of "Y"
                    TwinCase{"UpcaseRule", {"\xc3\xbf", "Y"}, {"Y", "@\xc3\xbf"}},
                    // Names are compared eight characters at a time: the difference in case
                    // past the first eight, at a word's last character, in a word that also
                    // holds an accented letter.
                    TwinCase{"PastEightCharacters", {"ABCDEFGHIJ.MOD", "ABCDEFGHIj.MOD"}, {"ABCDEFGHIJ.MOD", "@ABCDEFGHIj.MOD"}},
                    TwinCase{"EighthCharacter", {"abcdefgh", "ABCDEFGH"}, {"ABCDEFGH", "@abcdefgh"}},
                    TwinCase{"AccentInTheWord", {"caf\xc3\xa9song.mod", "CAF\xc3\x89SONG.MOD"},
                             {"CAF\x90SONG.MOD", "@caf\xc3\xa9song.mod"}},
                    TwinCase{"AlphabetsEnds", {"az-AZ", "AZ-az"}, {"@az-AZ", "@AZ-az"}},
                    // The characters beside the alphabet's ends have no case.
                    TwinCase{"BesideTheAlphabet", {"x`.mod", "X@.MOD", "y{.mod", "Y[.MOD"}, {"x`.mod", "X@.MOD", "y{.mod", "Y[.MOD"}},
                    TwinCase{"SameStartOtherLength", {"abcdefgh", "ABCDEFGH1"}, {"abcdefgh", "ABCDEFGH1"}}),
    [](const testing::TestParamInfo<TwinCase>& info) { return std::string(info.param.label); });

// Among many names, each twin is found and no other name is taken for one.
TEST(CaseTwinsInALargeDirectory, EveryTwinAndNoOther) {
    TempTree tree;
    std::vector<std::string> expected;
    for (int i = 0; i < 3000; ++i) {
        const std::string name = "song" + std::to_string(i) + ".mod";
        tree.touch("D/" + name);
        const bool twinned = i % 7 == 0;
        if (twinned) tree.touch("D/" + msdos::upcase(name));
        expected.push_back(twinned ? msdos::aliasOf(name) : name);
        if (twinned) expected.push_back(msdos::upcase(name));
    }
    tree.makeView(tree.table());
    EXPECT_EQ(shownNames(tree.view(), "C:\\D"), sorted(expected));
}

class CaseTwinPaths : public testing::Test {
protected:
    CaseTwinPaths() {
        tree.touch("Music/lower.mod", "lower");
        tree.touch("MUSIC/upper.mod", "upper");
        tree.makeView(tree.table());
    }
    std::string alias() const { return msdos::aliasOf("Music"); }
    TempTree tree;
};

TEST_F(CaseTwinPaths, AnUpperCasedPathNamesExactlyOneDirectory) {
    struct Case {
        std::string dos;
        const char* host;
    };
    for (const Case& c : {Case{"C:\\MUSIC\\UPPER.MOD", "MUSIC/upper.mod"},
                          Case{"C:\\" + msdos::upcase(alias()) + "\\LOWER.MOD", "Music/lower.mod"},
                          Case{"C:\\" + alias() + "\\lower.mod", "Music/lower.mod"},
                          Case{"C:\\Music\\lower.mod", "Music/lower.mod"}}) {
        auto r = tree.view().resolve(c.dos);
        ASSERT_TRUE(r) << c.dos;
        EXPECT_TRUE(r->exists) << c.dos;
        EXPECT_EQ(r->host(), tree.path(c.host).string()) << c.dos;
        // The walks that want the host path alone (no shown DOS path) find the same file.
        EXPECT_EQ(tree.view().toHost(c.dos).value_or(""), r->host()) << c.dos;
        const std::string dir = c.dos.substr(0, c.dos.rfind('\\'));
        EXPECT_TRUE(tree.view().isDirectory(dir)) << dir;
        const auto listed = tree.view().list(dir);
        ASSERT_TRUE(listed) << dir;
        ASSERT_EQ(listed->size(), 1u) << dir;
        EXPECT_EQ(tree.path(c.host).filename(), (*listed)[0].hostName) << dir;
    }
    // The upper-case twin has no LOWER.MOD: the lower-case directory is not taken instead.
    auto r = tree.view().resolve("C:\\MUSIC\\LOWER.MOD");
    ASSERT_TRUE(r);
    EXPECT_FALSE(r->exists);
}

TEST_F(CaseTwinPaths, AHostPathShowsTheTwinsAlias) {
    EXPECT_EQ(tree.view().toDos(tree.path("Music").string()), "C:\\" + alias());
    EXPECT_EQ(tree.view().toDos(tree.path("MUSIC/upper.mod").string()), "C:\\MUSIC\\upper.mod");
    EXPECT_EQ(msdostest::subdirectoryNames(tree.view(), "C:\\"), std::vector<std::string>({"MUSIC", alias()}));
    ASSERT_EQ(tree.view().changeDir("C:\\Music"), 0);
    EXPECT_EQ(tree.view().currentDir('C'), "C:\\" + alias());
}

// A directory a walk read first is put in the lists' order when a list first asks for it.
TEST_F(CaseTwinPaths, TheOrderOfADirectoryAWalkReadIsMadeWhenAListAsks) {
    const msdos::DosView::Look look(tree.view());
    ASSERT_TRUE(tree.view().resolve("C:\\zz"));
    EXPECT_EQ(msdostest::subdirectoryNames(tree.view(), "C:\\"), std::vector<std::string>({"MUSIC", alias()}));
}

TEST_F(CaseTwinPaths, TheAliasGoesWithTheTwinAndStaysTheSameWhileItLasts) {
    tree.touch("other.mod");
    EXPECT_EQ(msdostest::subdirectoryNames(tree.view(), "C:\\"), std::vector<std::string>({"MUSIC", alias()}));
    std::filesystem::remove_all(tree.path("MUSIC"));
    EXPECT_EQ(msdostest::subdirectoryNames(tree.view(), "C:\\"), std::vector<std::string>({"Music"}));
}

}  // namespace
