// Aliases are unique within a directory whatever the names: two names whose aliases hash alike,
// and a name literally spelled like another's alias, each get a DOS name of their own, always the
// same ones for the same listing, and each DOS name leads back to its own entry.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "msdos/dos_view.h"
#include "msdos/host_name.h"
#include "support/colliding_names.h"
#include "temp_tree.h"

namespace {

using msdostest::TempTree;

// The DOS name each host entry of a directory shows, by host name.
std::map<std::string, std::string> shownNames(const msdos::DosView& dos, const std::string& dosDir) {
    std::map<std::string, std::string> shown;
    for (const auto& e : dos.list(dosDir).value_or({})) shown[e.hostName] = e.name;
    return shown;
}

struct CollisionCase {
    const char* label;
    bool directories;
    bool literalAlias;  // also an entry literally named the shared alias
    std::string extension;
};
void PrintTo(const CollisionCase& c, std::ostream* os) { *os << c.label; }

class AliasCollisions : public testing::TestWithParam<CollisionCase> {};

TEST_P(AliasCollisions, EveryEntryHasItsOwnDosNameThatLeadsBackToIt) {
    const CollisionCase& c = GetParam();
    const auto [first, second] = qvtest::collidingNames(c.extension);
    ASSERT_FALSE(first.empty()) << "no two names with one alias";
    const std::string alias = msdos::aliasOf(first);
    ASSERT_EQ(alias, msdos::aliasOf(second));
    std::vector<std::string> names{first, second};
    if (c.literalAlias) names.push_back(alias);
    // The same names made in both orders, in two directories: the same DOS names in each.
    std::map<std::string, std::string> seen[2];
    for (int order = 0; order < 2; ++order) {
        TempTree tree;
        if (order == 1) std::reverse(names.begin(), names.end());
        for (const auto& n : names) {
            if (c.directories) tree.mkdir("D/" + n + "/INSIDE." + std::to_string(order));
            else tree.touch("D/" + n, n);
        }
        tree.makeView(tree.table());
        seen[order] = shownNames(tree.view(), "C:\\D");
        ASSERT_EQ(seen[order].size(), names.size()) << c.label;
        std::vector<std::string> dosNames;
        for (const auto& [host, dos] : seen[order]) dosNames.push_back(dos);
        std::sort(dosNames.begin(), dosNames.end());
        EXPECT_EQ(std::adjacent_find(dosNames.begin(), dosNames.end()), dosNames.end()) << c.label;
        for (const auto& [host, dos] : seen[order])
            EXPECT_EQ(tree.view().toHost("C:\\D\\" + dos).value_or(""), tree.path("D/" + host).string()) << c.label;
        if (c.literalAlias) {
            EXPECT_EQ(seen[order][alias], alias) << "a literal name keeps itself: " << c.label;
        }
    }
    EXPECT_EQ(seen[0], seen[1]) << c.label;
}

INSTANTIATE_TEST_SUITE_P(
    Table, AliasCollisions,
    testing::Values(CollisionCase{"TwoDirectories", true, false, ""},
                    CollisionCase{"TwoFiles", false, false, ".mod"},
                    CollisionCase{"TwoDirectoriesAndOneNamedLikeTheirAlias", true, true, ""},
                    CollisionCase{"TwoFilesAndOneNamedLikeTheirAlias", false, true, ".mod"}),
    [](const testing::TestParamInfo<CollisionCase>& info) { return std::string(info.param.label); });

// A directory named like another's alias, without a collision of hashes: both rows open their own.
TEST(AliasCollisions, ADirectoryNamedLikeAnothersAliasLeavesTheOtherItsOwnName) {
    TempTree tree;
    const std::string other = "\xff";
    const std::string alias = msdos::aliasOf(other);
    tree.touch("D/" + other + "/A.MOD", "under the alias");
    tree.touch("D/" + alias + "/A.MOD", "under the literal name");
    tree.makeView(tree.table());
    const auto shown = shownNames(tree.view(), "C:\\D");
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown.at(alias), alias);
    EXPECT_NE(shown.at(other), alias);
    EXPECT_EQ(tree.view().toHost("C:\\D\\" + shown.at(other) + "\\A.MOD").value_or(""),
              tree.path("D/" + other + "/A.MOD").string());
    EXPECT_EQ(tree.view().toHost("C:\\D\\" + alias + "\\A.MOD").value_or(""),
              tree.path("D/" + alias + "/A.MOD").string());
    EXPECT_EQ(tree.view().toDos(tree.path("D/" + other).string()).value_or(""), "C:\\D\\" + shown.at(other));
}

}  // namespace
