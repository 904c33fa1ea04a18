// The file list's order, upper-case CP850 order, then a name's own bytes, on directories whose
// names share a long start, differ only past it or only in case.
#include "msdos/dos_view.h"
#include "msdos/temp_tree.h"
#include "toolkit/file_list.h"
#include "toolkit_fixture.h"

namespace tktest {
namespace {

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
    ASSERT_EQ(tree.installView(tree.table()).changeDir(std::string("C:\\") + GetParam().dir), 0);
    addForm("F", formHeader("F") + control("File1", "file", 0, 0, 10, 30, 0));
    auto& files = get<tk::FileList>("F", "File1");
    std::vector<std::string> shown;
    for (int i = 0; i < files.listCount(); ++i) shown.push_back(files.item(i));
    EXPECT_EQ(shown, GetParam().shown);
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
                  {"track_0", "Track_01.mod", "track_01.mod", "track_01_long_name_A.mod", "track_01_long_name_b.mod",
                   "track_0_.mod", "track_1.mod", "track_a.mod", "track_B.mod", "track_z.mod", "track_\x82.mod"}},
        // The same name in three cases: the whole name is shared, the bytes decide.
        OrderCase{"CASES", {"song.mod", "SONG.MOD", "Song.mod"}, {"SONG.MOD", "Song.mod", "song.mod"}},
        OrderCase{"ONE", {"only.mod"}, {"only.mod"}}, OrderCase{"NONE", {}, {}}),
    [](const testing::TestParamInfo<OrderCase>& info) { return std::string(info.param.dir); });

}  // namespace
}  // namespace tktest
