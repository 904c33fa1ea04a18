// The file list's order, upper-case CP850 order, then a name's own bytes, on directories whose
// names share a long start, differ only past it or only in case, and on many random names.
#include <algorithm>
#include <map>
#include <random>
#include <set>

#include "msdos/cp850.h"
#include "msdos/dos_view.h"
#include "msdos/host_name.h"
#include "msdos/temp_tree.h"
#include "toolkit/file_list.h"
#include "toolkit_fixture.h"

namespace tktest {
namespace {

std::vector<std::string> shownNames(tk::FileList& files) {
    std::vector<std::string> shown;
    for (int i = 0; i < files.listCount(); ++i) shown.push_back(files.item(i));
    return shown;
}

// The order the list shows: upper case first, then a name's own bytes.
bool shownBefore(const std::string& a, const std::string& b) {
    const std::string ua = msdos::upcase(a), ub = msdos::upcase(b);
    return ua != ub ? ua < ub : a < b;
}

// What a directory of CP850 names shows: a name that another equals in upper case is shown by
// its alias, unless it is in upper case itself.
std::vector<std::string> shownForms(const std::vector<std::string>& names) {
    std::map<std::string, int> sameUpper;
    for (const std::string& n : names) ++sameUpper[msdos::upcase(n)];
    std::vector<std::string> shown;
    for (const std::string& n : names)
        shown.push_back(sameUpper[msdos::upcase(n)] > 1 && msdos::upcase(n) != n
                            ? msdos::aliasOf(msdos::cp850ToHostText(n))
                            : n);
    std::sort(shown.begin(), shown.end(), shownBefore);
    return shown;
}

struct OrderCase {
    const char* dir;
    std::vector<std::string> hostFiles;
    std::vector<std::string> shown;  // CP850
};

class FileListOrder : public ToolkitTest, public testing::WithParamInterface<OrderCase> {};

TEST_P(FileListOrder, ShowsTheNamesInUpperCaseOrderThenByTheirBytes) {
    msdostest::TempTree tree;
    tree.mkdir(GetParam().dir);
    for (const std::string& f : GetParam().hostFiles) tree.touch(std::string(GetParam().dir) + "/" + f);
    ASSERT_EQ(useDrives(tree.table()).changeDir(std::string("C:\\") + GetParam().dir), 0);
    addForm("F", formHeader("F") + control("File1", "file", 0, 0, 10, 30, 0));
    EXPECT_EQ(shownNames(get<tk::FileList>("F", "File1")), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(
    Directories, FileListOrder,
    testing::Values(
        // All start "TRACK_"; "_" comes after the digits and capitals, "é" after "Z"; a name that
        // is the start of another comes first; two long names differ only in their last part.
        OrderCase{"SHARED",
                  {"track_a.mod", "track_\xc3\xa9.mod", "track_01_long_name_b.mod", "Track_01.mod", "track_0",
                   "track_z.mod", "track_0_.mod", "track_B.mod", "track_01.mod", "track_1.mod",
                   "track_01_long_name_A.mod"},
                  shownForms({"track_0", "Track_01.mod", "track_01.mod", "track_01_long_name_A.mod",
                              "track_01_long_name_b.mod", "track_0_.mod", "track_1.mod", "track_a.mod", "track_B.mod",
                              "track_z.mod", "track_\x82.mod"})},
        // The same name in three cases: the one in upper case keeps it, the twins show aliases.
        OrderCase{"CASES", {"song.mod", "SONG.MOD", "Song.mod"},
                  shownForms({"SONG.MOD", "Song.mod", "song.mod"})},
        OrderCase{"ONE", {"only.mod"}, {"only.mod"}}, OrderCase{"NONE", {}, {}}),
    [](const testing::TestParamInfo<OrderCase>& info) { return std::string(info.param.dir); });

// Random names of mixed case, many sharing a start and some a longer one, some case twins, set
// against a plain sort of (upper case, bytes) of the names as shown.
class FileListRandomOrder : public ToolkitTest {
protected:
    // The names as the list should show them.
    std::vector<std::string> listRandomNames() {
        tree.mkdir("MANY");
        std::mt19937 random(20240601);
        std::set<std::string> names;
        while (names.size() < 1500) {
            std::string name = random() % 4 == 0 ? "Track" : "TRACK_0";
            for (std::size_t n = random() % 12; n > 0; --n) name += kLetters[random() % kLetters.size()];
            names.insert(name);
        }
        for (const std::string& n : names) tree.touch("MANY/" + msdos::cp850ToHostText(n));
        EXPECT_EQ(useDrives(tree.table()).changeDir("C:\\MANY"), 0);
        addForm("F", formHeader("F") + control("File1", "file", 0, 0, 10, 30, 0));
        return shownForms({names.begin(), names.end()});
    }
    tk::FileList& files() { return get<tk::FileList>("F", "File1"); }
    const std::string kLetters = "aAbBzZ09_-.\x82\x90";  // CP850: e-acute and its capital
    msdostest::TempTree tree;
};

TEST_F(FileListRandomOrder, ManyNamesComeInTheOrderOfTheirUpperCaseThenTheirBytes) {
    const std::vector<std::string> expected = listRandomNames();
    EXPECT_EQ(shownNames(files()), expected);
}

// The list finds a typed name by halving, since its names are in order: the start of a random
// name, in lower case, finds the name a search from the top finds.
TEST_F(FileListRandomOrder, ANameTypedFindsTheFirstNameFromTheTopThatStartsWithIt) {
    const std::vector<std::string> shown = listRandomNames();
    app.show("F");
    files().setFocus();
    std::mt19937 random(7);
    for (int n = 0; n < 200; ++n) {
        const std::string& name = shown[random() % shown.size()];
        std::string prefix = name.substr(0, 2 + random() % (name.size() - 1));
        for (char& c : prefix) c = (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
        clock.advance(std::chrono::seconds(2));
        typeKeys(prefix);
        auto first = std::find_if(shown.begin(), shown.end(), [&](const std::string& s) {
            return msdos::equalIgnoringCase(s.substr(0, prefix.size()), prefix);
        });
        ASSERT_NE(first, shown.end());
        EXPECT_EQ(files().fileName(), *first) << prefix;
    }
}

}  // namespace
}  // namespace tktest
