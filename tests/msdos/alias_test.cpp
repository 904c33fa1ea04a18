// Host names that CP850 cannot hold: shown by a stable alias, and reached through it.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <regex>

#include "msdos/cp850.h"
#include "msdos/dos_view.h"
#include "msdos/file_ops.h"
#include "msdos/host_name.h"
#include "support/case_name.h"
#include "temp_tree.h"

namespace {

using msdos::dosNameOf;
using msdostest::TempTree;
namespace fs = std::filesystem;

std::string hostOf(const msdos::DosView& view, const std::string& dosPath) {
    return view.toHost(dosPath).value_or("(none)");
}

struct NameCase {
    const char* host;
    const char* shown;  // a regex over the DOS name
};

class HostNames : public testing::TestWithParam<NameCase> {};

TEST_P(HostNames, ShowAsTheirCp850FormOrAnAliasMadeFromThem) {
    std::string shown = dosNameOf(GetParam().host);
    EXPECT_TRUE(std::regex_match(shown, std::regex(GetParam().shown))) << shown;
}

INSTANTIATE_TEST_SUITE_P(
    Table, HostNames,
    testing::Values(NameCase{"song.mod", "song\\.mod"}, NameCase{"caf\xc3\xa9.mod", "caf\x82\\.mod"},
                    NameCase{"a\x1b[2J", "a\x1b\\[2J"},  // converts; the screen draws the glyph
                    NameCase{"\xff\xfe.mod", "~[0-9A-F]{6}\\.mod"},
                    NameCase{"caf\xe9.mod", "caf~[0-9A-F]{6}\\.mod"},  // Latin-1, not UTF-8
                    NameCase{"\xe6\x97\xa5\xe6\x9c\xac.mod", "~[0-9A-F]{6}\\.mod"},
                    NameCase{"cafe\xcc\x81", "cafe~[0-9A-F]{6}"},  // a combining accent
                    NameCase{"euro\xe2\x82\xac.s3m", "euro~[0-9A-F]{6}\\.s3m"},
                    NameCase{"song.\xe6\x97\xa5", "song~[0-9A-F]{6}"}, NameCase{"a\\b.mod", "ab~[0-9A-F]{6}\\.mod"},
                    NameCase{".\xff", "\\.~[0-9A-F]{6}"}),
    [](const auto& info) { return qvtest::caseName(info.param.host); });

TEST(HostNamesAlias, DependsOnTheNameAloneAndTellsNamesApart) {
    EXPECT_EQ(dosNameOf("\xff.mod"), dosNameOf("\xff.mod"));
    EXPECT_NE(dosNameOf("x\xff.mod"), dosNameOf("x\xfe.mod"));
    EXPECT_NE(dosNameOf("x\xe2\x82\xac.mod"), dosNameOf("x\xe2\x84\xa2.mod"));
}

class AliasRoundTrip : public testing::Test {
protected:
    AliasRoundTrip() {
        tree.touch("MODS/\xff\xfe.mod", "bytes");
        tree.touch("MODS/\xe6\x97\xa5\xe6\x9c\xac.mod", "japanese");
        tree.touch("MODS/plain.mod", "plain");
        tree.makeView(tree.table());
    }
    std::string shownName(const std::string& host) {
        auto entries = tree.view().list("C:\\MODS").value_or({});
        auto it = std::find_if(entries.begin(), entries.end(), [&](const auto& e) { return e.hostName == host; });
        return it == entries.end() ? "" : it->name;
    }
    TempTree tree;
};

TEST_F(AliasRoundTrip, EveryHostFileIsListedAndItsNameLeadsBackToIt) {
    auto entries = tree.view().list("C:\\MODS").value_or({});
    ASSERT_EQ(entries.size(), 3u);
    for (const auto& e : entries) {
        ASSERT_TRUE(msdos::utf8ToCp850(msdos::cp850ToUtf8(e.name))) << e.name;  // showable
        EXPECT_EQ(hostOf(tree.view(), "C:\\MODS\\" + e.name), tree.path("MODS/" + e.hostName).string());
        EXPECT_EQ(hostOf(tree.view(), "C:\\MODS\\" + msdos::upcase(e.name)), tree.path("MODS/" + e.hostName).string());
        EXPECT_EQ(tree.view().toDos(tree.path("MODS/" + e.hostName).string()), "C:\\MODS\\" + e.name);
    }
}

TEST_F(AliasRoundTrip, TheAliasStaysWhenOtherFilesComeAndGo) {
    std::string before = shownName("\xff\xfe.mod");
    tree.touch("MODS/\xff\xfd.mod");
    fs::remove(tree.path("MODS/plain.mod"));
    EXPECT_EQ(shownName("\xff\xfe.mod"), before);
}

TEST_F(AliasRoundTrip, RenameAndDeleteThroughTheAliasActOnExactlyThatFile) {
    std::string bytes = shownName("\xff\xfe.mod");
    std::string japanese = shownName("\xe6\x97\xa5\xe6\x9c\xac.mod");
    EXPECT_EQ(msdos::renameFile(tree.view(), "C:\\MODS\\" + msdos::upcase(bytes), "C:\\MODS\\RENAMED.MOD"), 0);
    EXPECT_EQ(tree.read("MODS/RENAMED.MOD"), "bytes");
    EXPECT_FALSE(tree.exists("MODS/\xff\xfe.mod"));
    EXPECT_EQ(tree.read("MODS/\xe6\x97\xa5\xe6\x9c\xac.mod"), "japanese");
    EXPECT_EQ(msdos::deleteFile(tree.view(), "C:\\MODS\\" + japanese), 0);
    EXPECT_FALSE(tree.exists("MODS/\xe6\x97\xa5\xe6\x9c\xac.mod"));
    EXPECT_EQ(tree.read("MODS/RENAMED.MOD"), "bytes");
    EXPECT_EQ(tree.read("MODS/plain.mod"), "plain");
}

TEST_F(AliasRoundTrip, AMoveByTheAliasKeepsTheHostNameAndOntoItselfIsRefused) {
    const std::string alias = shownName("\xff\xfe.mod");
    tree.mkdir("MODS/SUB");
    EXPECT_EQ(msdos::renameFile(tree.view(), "C:\\MODS\\" + alias, "C:\\MODS\\SUB\\" + alias), 0);
    EXPECT_EQ(tree.read("MODS/SUB/\xff\xfe.mod"), "bytes");
    // A Move into the directory the file is in: the same name, as for any other file.
    EXPECT_EQ(msdos::renameFile(tree.view(), "C:\\MODS\\SUB\\" + alias, "C:\\MODS\\SUB\\" + alias), 5);
    EXPECT_EQ(tree.read("MODS/SUB/\xff\xfe.mod"), "bytes");
    EXPECT_FALSE(tree.exists("MODS/SUB/" + alias));
}

// An alias may equal another file's name but for the letter case; each name leads to its own
// file, whichever of the two the directory lists first.
TEST(HostNamesAlias, LeadsToItsOwnFileBesideANameThatDiffersOnlyInCase) {
    TempTree tree;
    const std::string host = "\xff\xfe.mod", alias = dosNameOf(host), other = msdos::upcase(alias);
    ASSERT_NE(alias, other);
    tree.touch("ONE/" + other, "other");
    tree.touch("ONE/" + host, "alias");
    tree.touch("TWO/" + host, "alias");
    tree.touch("TWO/" + other, "other");
    tree.makeView(tree.table());
    for (const char* dir : {"ONE", "TWO"}) {
        const std::string dos = std::string("C:\\") + dir + "\\";
        EXPECT_EQ(hostOf(tree.view(), dos + alias), tree.path(std::string(dir) + "/" + host).string()) << dir;
        EXPECT_EQ(hostOf(tree.view(), dos + other), tree.path(std::string(dir) + "/" + other).string()) << dir;
    }
}

// The directory cache: a listing may be served again only while the directory is unchanged.
class DirectoryCache : public testing::Test {
protected:
    DirectoryCache() {
        tree.touch("MODS/a.mod");
        tree.makeView(tree.table());
    }
    void setDirTime(std::time_t seconds) {
        timespec times[2] = {{seconds, 0}, {seconds, 0}};
        ASSERT_EQ(utimensat(AT_FDCWD, tree.path("MODS").c_str(), times, 0), 0);
    }
    std::size_t listed() { return tree.view().list("C:\\MODS").value_or({}).size(); }
    TempTree tree;
};

TEST_F(DirectoryCache, AChangedDirectoryIsReadAgain) {
    setDirTime(std::time(nullptr) - 60);
    EXPECT_EQ(listed(), 1u);
    tree.touch("MODS/b.mod");  // the directory's mtime moves
    EXPECT_EQ(listed(), 2u);
    fs::remove(tree.path("MODS/a.mod"));
    EXPECT_EQ(listed(), 1u);
}

TEST_F(DirectoryCache, AYoungModificationTimeIsNotTrusted) {
    std::time_t now = std::time(nullptr);
    setDirTime(now);
    EXPECT_EQ(listed(), 1u);
    tree.touch("MODS/b.mod");
    setDirTime(now);  // as if the change fell into the same timestamp tick
    EXPECT_EQ(listed(), 2u);
}

TEST_F(DirectoryCache, AnOldUnchangedDirectoryIsServedFromTheCache) {
    const std::time_t old = std::time(nullptr) - 60;  // once: a second may pass between the two
    setDirTime(old);
    EXPECT_EQ(listed(), 1u);
    tree.touch("MODS/b.mod");
    setDirTime(old);  // inode and mtime as before: the listing is kept
    EXPECT_EQ(listed(), 1u);
    // Attributes are never cached: a file made read-only shows so at once.
    chmod(tree.path("MODS/a.mod").c_str(), 0444);
    auto entries = tree.view().list("C:\\MODS").value_or({});
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_TRUE(entries[0].attrs & msdos::kAttrReadOnly);
}

}  // namespace
