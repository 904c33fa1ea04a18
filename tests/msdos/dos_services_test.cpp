// The program's file services on real temporary directories: every code they give.
#include "dos/dos_services.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "msdos/clock.h"
#include "msdos_testing/manual_clock.h"
#include "support/case_name.h"
#include "support/faulty_host.h"
#include "temp_tree.h"

namespace {

using msdostest::TempTree;
namespace fs = std::filesystem;

// C: on a tree in /tmp holding MODS\SONG.MOD, MODS\OTHER.MOD, MODS\SUB, a read-only RO.MOD and
// SHM, a link to a directory in /dev/shm (another file system); D: another readable drive; N: a
// drive whose directory is missing.
class FileServices : public testing::Test {
protected:
    // The current directory becomes C:\MODS, so a bare name in a test means a file there:
    // "SONG.MOD" is MODS/SONG.MOD in the tree, and "..\SONG.MOD" lies in the tree's root.
    FileServices() {
        tree.touch("MODS/SONG.MOD", "song");
        tree.touch("MODS/OTHER.MOD", "other");
        tree.mkdir("MODS/SUB");
        // On the host, removing a file needs write permission on its directory, not on the file,
        // so the 5 expected for deleting RO.MOD has to come from the file's own mode.
        chmod(tree.touch("RO.MOD", "ro").c_str(), 0444);
        // Without a second file system no link is made, so a test must look for SHM before it uses
        // it.
        if (shm.root().string().rfind("/dev/shm", 0) == 0)
            fs::create_directory_symlink(shm.root(), tree.path("SHM"));
        auto table = tree.table();
        table.map('D', tree.mkdir("d").string());
        // Nothing creates this directory: N: is mapped but not ready (21), where Q: has no mapping
        // at all (15).
        table.map('N', tree.path("missing").string());
        auto& dos = tree.makeView(table);
        dos.setCurrentDrive('C');
        dos.changeDir("C:\\MODS");
    }
    // Runs while shm is being initialized, before the constructor's body. When /dev/shm is missing
    // or not writable, shm is just a second tree under /tmp.
    static const char* shmBase() { return access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp"; }

    TempTree tree;
    TempTree shm{shmBase()};
    qvtest::FaultyHost host;
};

using namespace std::string_view_literals;

// One rename and what it must leave behind. The names are string_views so that one can carry a
// NUL, where a C string would end.
struct RenameCase {
    const char* what;
    std::string_view oldName;
    std::string_view newName;
    int code;
    const char* gone;   // tree-relative; "" = none
    const char* there;  // tree-relative file that then holds "song"; "" = none
};

class RenameCodes : public FileServices, public testing::WithParamInterface<RenameCase> {};

// The expected code must come back twice, as the return value and through the last argument; the
// -1 put there beforehand shows that success writes its 0 too.
TEST_P(RenameCodes, GiveTheDosCodeAndChangeOnlyWhatItSays) {
    const auto& c = GetParam();
    int code = -1;
    EXPECT_EQ(qv::RenameFile(tree.view(), c.oldName, c.newName, code), c.code) << c.what;
    EXPECT_EQ(code, c.code) << c.what;
    // In a refused rename this names the target instead of the source: for "missing file" it
    // checks that MODS/NEW.MOD was not made.
    if (*c.gone) {
        EXPECT_FALSE(tree.exists(c.gone)) << c.what;
    }
    if (*c.there) {
        EXPECT_EQ(tree.read(c.there), "song") << c.what;
    }
    // A refused rename must leave the source with its content. The check of OTHER.MOD below holds
    // for successes as well, so no rename may overwrite a neighbour.
    if (c.code != 0) {
        EXPECT_EQ(tree.read("MODS/SONG.MOD"), "song") << c.what;
    }
    EXPECT_EQ(tree.read("MODS/OTHER.MOD"), "other") << c.what;
}

// A new name that differs only in letter case is a rename (0), but the identical name is an
// existing target (5). The sv suffix keeps all 10 characters of the name with the NUL; without it
// the name would be plain SONG.MOD and the rename would succeed.
INSTANTIATE_TEST_SUITE_P(
    Table, RenameCodes,
    testing::Values(
        RenameCase{"within a directory", "C:\\MODS\\SONG.MOD", "C:\\MODS\\NEW.MOD", 0, "MODS/SONG.MOD", "MODS/NEW.MOD"},
        RenameCase{"relative names", "SONG.MOD", "NEW.MOD", 0, "MODS/SONG.MOD", "MODS/NEW.MOD"},
        RenameCase{"names ignoring case", "c:\\mods\\song.mod", "c:\\mods\\sub\\x.mod", 0, "MODS/SONG.MOD", "MODS/SUB/x.mod"},
        RenameCase{"a move into another directory", "SONG.MOD", "C:\\MODS\\SUB\\SONG.MOD", 0, "MODS/SONG.MOD",
                   "MODS/SUB/SONG.MOD"},
        RenameCase{"a move up", "SONG.MOD", "..\\SONG.MOD", 0, "MODS/SONG.MOD", "SONG.MOD"},
        RenameCase{"only the letter case", "SONG.MOD", "Song.mod", 0, "MODS/SONG.MOD", "MODS/Song.mod"},
        RenameCase{"onto an existing file", "SONG.MOD", "OTHER.MOD", 5, "", ""},
        RenameCase{"onto an existing file ignoring case", "SONG.MOD", "other.mod", 5, "", ""},
        RenameCase{"onto a directory", "SONG.MOD", "SUB", 5, "", ""},
        RenameCase{"onto itself", "SONG.MOD", "SONG.MOD", 5, "", ""},
        RenameCase{"empty old name", "", "NEW.MOD", 2, "MODS/NEW.MOD", ""},
        RenameCase{"empty new name", "SONG.MOD", "", 2, "", ""},
        RenameCase{"missing file", "NOPE.MOD", "NEW.MOD", 2, "MODS/NEW.MOD", ""},
        RenameCase{"missing directory of the old name", "C:\\NOPE\\SONG.MOD", "NEW.MOD", 3, "MODS/NEW.MOD", ""},
        RenameCase{"missing directory of the new name", "SONG.MOD", "C:\\NOPE\\SONG.MOD", 3, "", ""},
        RenameCase{"a file as a directory", "SONG.MOD", "OTHER.MOD\\X", 3, "", ""},
        RenameCase{"to another drive", "SONG.MOD", "D:\\SONG.MOD", 17, "d/SONG.MOD", ""},
        RenameCase{"from an invalid drive", "Q:\\SONG.MOD", "NEW.MOD", 15, "", ""},
        RenameCase{"to a drive not ready", "SONG.MOD", "N:\\SONG.MOD", 21, "", ""},
        RenameCase{"a NUL in the name", "SONG.MOD\0X"sv, "NEW.MOD", 3, "MODS/NEW.MOD", ""}),
    qvtest::NamedByWhat());

TEST_F(FileServices, ARenameAcrossFileSystemsGives17AndLeavesTheFile) {
    int code = -1;
    // With no real second file system the host call is made to fail with EXDEV, the errno a real
    // crossing gives, and the target is then a directory of the same tree.
    if (!tree.exists("SHM")) host.fail(qvtest::FaultyHost::Call::Rename, EXDEV);
    const char* across = tree.exists("SHM") ? "C:\\SHM\\SONG.MOD" : "SUB\\SONG.MOD";
    EXPECT_EQ(qv::RenameFile(tree.view(), "SONG.MOD", across, code), 17);
    EXPECT_EQ(tree.read("MODS/SONG.MOD"), "song");
    // Looks in the other file system itself, so that a copy left behind there would be noticed.
    EXPECT_FALSE(fs::exists(shm.path("SONG.MOD")));
}

// Linux answers EINVAL when a file system does not support the no-replace flag of a rename. A hard
// link followed by an unlink of the old name gives the same guarantee, since a link also refuses a
// name that exists.
TEST_F(FileServices, ARenameWhereNoReplaceIsUnknownFallsBackToALink) {
    host.fail(qvtest::FaultyHost::Call::Rename, EINVAL);
    int code = -1;
    EXPECT_EQ(qv::RenameFile(tree.view(), "SONG.MOD", "SUB\\NEW.MOD", code), 0);
    EXPECT_FALSE(tree.exists("MODS/SONG.MOD"));
    EXPECT_EQ(tree.read("MODS/SUB/NEW.MOD"), "song");
}

// The fallback's second step failing: the new name made by the link goes again, and the file
// stays under its old name alone.
TEST_F(FileServices, AFallbackRenameThatCannotRemoveTheOldNameRemovesTheNewOne) {
    host.fail(qvtest::FaultyHost::Call::Rename, EINVAL);
    // The fault is spent on the first unlink, that of the old name, so the unlink that takes the
    // new name back goes through. The caller gets the code of the failure, 31 for EIO, not the
    // result of the clean-up.
    host.fail(qvtest::FaultyHost::Call::Unlink, EIO);
    int code = -1;
    EXPECT_EQ(qv::RenameFile(tree.view(), "SONG.MOD", "SUB\\NEW.MOD", code), 31);
    EXPECT_EQ(tree.read("MODS/SONG.MOD"), "song");
    EXPECT_FALSE(tree.exists("MODS/SUB/NEW.MOD"));
}

// When the link itself fails there is nothing to take back, and its errno decides the code: EACCES
// gives 5.
TEST_F(FileServices, AFallbackRenameWhoseLinkFailsChangesNothing) {
    host.fail(qvtest::FaultyHost::Call::Rename, EINVAL);
    host.fail(qvtest::FaultyHost::Call::Link, EACCES);
    int code = -1;
    EXPECT_EQ(qv::RenameFile(tree.view(), "SONG.MOD", "SUB\\NEW.MOD", code), 5);
    EXPECT_EQ(tree.read("MODS/SONG.MOD"), "song");
    EXPECT_FALSE(tree.exists("MODS/SUB/NEW.MOD"));
}

// The two names are 95 characters long and differ only at the 91st. If either service cut them at
// 80, both would name the same file, and the wrong one could be renamed or deleted.
TEST_F(FileServices, LongNamesAreUsedWholeNeverCut) {
    std::string stem(90, 'a');
    tree.touch("MODS/" + stem + "1.MOD", "one");
    tree.touch("MODS/" + stem + "2.MOD", "two");
    int code = -1;
    EXPECT_EQ(qv::RenameFile(tree.view(), "C:\\MODS\\" + stem + "1.MOD", "C:\\MODS\\" + stem + "3.MOD", code), 0);
    EXPECT_EQ(tree.read("MODS/" + stem + "3.MOD"), "one");
    EXPECT_EQ(qv::DeleteFile(tree.view(), "C:\\MODS\\" + stem + "2.MOD", code), 0);
    EXPECT_FALSE(tree.exists("MODS/" + stem + "2.MOD"));
    EXPECT_TRUE(tree.exists("MODS/" + stem + "3.MOD"));
    // Linux file systems commonly take 255 bytes for one name. The refusal must be code 3, not a
    // rename to a shortened name.
    std::string tooLong(300, 'b');  // longer than the host takes for one name
    EXPECT_EQ(qv::RenameFile(tree.view(), "SONG.MOD", tooLong, code), 3);
    EXPECT_EQ(tree.read("MODS/SONG.MOD"), "song");
}

// One deletion; its name is a string_view for the same reason as in RenameCase.
struct DeleteCase {
    const char* what;
    std::string_view name;
    int code;
    const char* gone;  // tree-relative; "" = nothing deleted
};

class DeleteCodes : public FileServices, public testing::WithParamInterface<DeleteCase> {};

TEST_P(DeleteCodes, GiveTheDosCodeAndDeleteOnlyWhatItSays) {
    const auto& c = GetParam();
    int code = -1;
    EXPECT_EQ(qv::DeleteFile(tree.view(), c.name, code), c.code) << c.what;
    EXPECT_EQ(code, c.code) << c.what;
    // Each of the four must exist unless it is the one the row says is gone. An empty gone equals
    // none of them, so after a refusal all four must still be there.
    for (const char* f : {"MODS/SONG.MOD", "MODS/OTHER.MOD", "RO.MOD", "MODS/SUB"})
        EXPECT_EQ(tree.exists(f), std::string_view(f) != c.gone) << c.what << ": " << f;
}

// A directory and a root give 5 like a read-only file. A missing last part gives 2, and a missing
// directory before it gives 3.
INSTANTIATE_TEST_SUITE_P(Table, DeleteCodes,
                         testing::Values(DeleteCase{"a file", "C:\\MODS\\SONG.MOD", 0, "MODS/SONG.MOD"},
                                         DeleteCase{"relative, ignoring case", "other.mod", 0, "MODS/OTHER.MOD"},
                                         DeleteCase{"a read-only file", "C:\\RO.MOD", 5, ""},
                                         DeleteCase{"a directory", "SUB", 5, ""},
                                         DeleteCase{"a root", "C:\\", 5, ""},
                                         DeleteCase{"a missing file", "NOPE.MOD", 2, ""},
                                         DeleteCase{"a missing directory", "C:\\NOPE\\SONG.MOD", 3, ""},
                                         DeleteCase{"an empty name", "", 2, ""},
                                         DeleteCase{"an invalid drive", "Q:\\SONG.MOD", 15, ""},
                                         DeleteCase{"a drive not ready", "N:\\SONG.MOD", 21, ""},
                                         DeleteCase{"a NUL in the name", "SONG.MOD\0X"sv, 3, ""}),
                         qvtest::NamedByWhat());

// An errno that the host call is made to fail with, and the one code that both rename and delete
// must turn it into.
struct DeviceCase {
    const char* what;  // the errno's name
    int err;
    int code;
};

class DeviceErrors : public FileServices, public testing::WithParamInterface<DeviceCase> {};

// With n as 0, 2 and 12 the codes are 19 for EROFS, 21 for ENOMEDIUM and ENXIO, and 31 for EIO.
// The rows for EACCES (5) and EXDEV (17) are outside that series.
TEST_P(DeviceErrors, ComeBackAs19PlusNAndChangeNothing) {
    int code = -1;
    host.fail(qvtest::FaultyHost::Call::Rename, GetParam().err);
    EXPECT_EQ(qv::RenameFile(tree.view(), "SONG.MOD", "NEW.MOD", code), GetParam().code);
    EXPECT_EQ(code, GetParam().code);
    // Each fault serves one call, so the unlink needs one of its own, set after the rename has
    // used up the first.
    host.fail(qvtest::FaultyHost::Call::Unlink, GetParam().err);
    EXPECT_EQ(qv::DeleteFile(tree.view(), "OTHER.MOD", code), GetParam().code);
    EXPECT_EQ(tree.read("MODS/SONG.MOD"), "song");
    EXPECT_EQ(tree.read("MODS/OTHER.MOD"), "other");
    EXPECT_FALSE(tree.exists("MODS/NEW.MOD"));
    // One call only: the next one works.
    EXPECT_EQ(qv::DeleteFile(tree.view(), "OTHER.MOD", code), 0);
}

INSTANTIATE_TEST_SUITE_P(Table, DeviceErrors,
                         testing::Values(DeviceCase{"EROFS", EROFS, 19}, DeviceCase{"ENOMEDIUM", ENOMEDIUM, 21},
                                         DeviceCase{"ENXIO", ENXIO, 21}, DeviceCase{"EIO", EIO, 31},
                                         DeviceCase{"EACCES", EACCES, 5}, DeviceCase{"EXDEV", EXDEV, 17}),
                         qvtest::NamedByWhat());

// A drive text as the caller passes it, and the result: 0 readable, 1 another failure, 2 not
// ready, 3 invalid.
struct DriveCase {
    const char* what;
    const char* text;
    int rootError;  // the errno that opening C:'s root gives, 0 = none
    int result;
};

class TestDriveResults : public FileServices, public testing::WithParamInterface<DriveCase> {};

TEST_P(TestDriveResults, TellReadableInvalidNotReadyAndOther) {
    // The fault is tied to the directory behind C:, so the drive is mapped and present and only
    // opening its root fails.
    if (GetParam().rootError) host.failDirectory(tree.root(), GetParam().rootError);
    EXPECT_EQ(qv::TestDrive(tree.view(), GetParam().text), GetParam().result) << GetParam().what;
}

// The drive comes from the first character, so "c: [/]" tests C:. "[" follows "Z" in ASCII, which
// makes it number 27 (91 - 64), one past the last drive.
INSTANTIATE_TEST_SUITE_P(
    Table, TestDriveResults,
    testing::Values(DriveCase{"a mapped drive", "C", 0, 0}, DriveCase{"lower case", "d", 0, 0},
                    DriveCase{"a drive list text", "c: [/]", 0, 0},
                    DriveCase{"a missing directory", "N:", 0, 2}, DriveCase{"unmapped", "Q", 0, 3},
                    DriveCase{"number 27", "[", 0, 3}, DriveCase{"a device not ready", "C", ENOMEDIUM, 2},
                    DriveCase{"a general failure", "C", EIO, 1}, DriveCase{"write protection", "C", EROFS, 1}),
    qvtest::NamedByWhat());

// Both an empty text and "@" (64 - 64 = 0) mean the current drive. D: is made unusable while C:
// stays good, so the answer 2 can only come from D:, and the 0 after the switch back only from C:.
TEST_F(FileServices, AnEmptyDriveTextTestsTheCurrentDrive) {
    ASSERT_EQ(tree.view().setCurrentDrive('D'), 0);
    // Puts the process's working directory outside d before d is removed.
    fs::current_path(tree.root());
    fs::remove(tree.path("d"));  // D: stays current, but is no longer there
    EXPECT_EQ(qv::TestDrive(tree.view(), ""), 2);
    EXPECT_EQ(qv::TestDrive(tree.view(), "@"), 2);  // drive number 0 too
    EXPECT_EQ(qv::TestDrive(tree.view(), "C"), 0);
    ASSERT_EQ(tree.view().setCurrentDrive('C'), 0);
    EXPECT_EQ(qv::TestDrive(tree.view(), ""), 0);
}

struct PathCase {
    const char* program;
    const char* shown;
};

class ProgramPath : public testing::TestWithParam<PathCase> {};

// The destination has a fixed width and the length is given apart from it: "c:\qv\quorvane.exe"
// must give length 18, with 62 spaces after the path.
TEST_P(ProgramPath, IsUpperCasedAToZOnly) {
    std::string dest(80, ' ');
    int length = -1;
    qv::GetProgramPath(GetParam().program, dest, length);
    std::string shown = GetParam().shown;
    EXPECT_EQ(length, static_cast<int>(shown.size()));
    EXPECT_EQ(dest, shown + std::string(80 - shown.size(), ' '));
}

// Bytes above 127 must pass unchanged, even where the code page has a capital for them. "{", "}"
// and "~" come just after "z" in ASCII and would be altered by a range check that reached too far.
INSTANTIATE_TEST_SUITE_P(Table, ProgramPath,
                         testing::Values(PathCase{"c:\\qv\\quorvane.exe", "C:\\QV\\QUORVANE.EXE"},
                                         PathCase{"C:\\Tools2\\v1.40\\q-v_3.exe", "C:\\TOOLS2\\V1.40\\Q-V_3.EXE"},
                                         PathCase{"c:\\m\x82\x81sik\\\xa4\x98.exe", "C:\\M\x82\x81SIK\\\xa4\x98.EXE"},
                                         PathCase{"c:\\{x}~[y]", "C:\\{X}~[Y]"}),
                         [](const auto& info) { return qvtest::caseName(info.param.program); });

// 3 + 77 = 80 characters fill the destination exactly and are accepted; the 81st makes the call
// give length 0 and leave only spaces.
TEST(ProgramPathLimit, APathLongerThanTheDestinationIsRefusedNotCut) {
    std::string exact = "C:\\" + std::string(77, 'q');
    std::string dest(80, ' ');
    int length = -1;
    qv::GetProgramPath(exact, dest, length);
    EXPECT_EQ(length, 80);
    EXPECT_EQ(dest, "C:\\" + std::string(77, 'Q'));
    // Clears the path of the first call, so that the spaces expected below are not hidden by old
    // text.
    dest.assign(80, ' ');
    qv::GetProgramPath(exact + "x", dest, length);
    EXPECT_EQ(length, 0);
    EXPECT_EQ(dest, std::string(80, ' '));
    // The limit is the size of the destination passed in, not a fixed 80: 9 characters do not fit
    // in 5.
    std::string small(5, ' ');
    qv::GetProgramPath("c:\\qv.exe", small, length);
    EXPECT_EQ(length, 0);
    EXPECT_EQ(small, "     ");
}

// A block is 900 microseconds, and a positive count sleeps one more than it says: 1 gives 2 * 900
// = 1800 and 500 gives 450900. Zero and negative counts do not sleep at all, not even the extra
// block.
TEST(RetraceDelay, SleepsCountPlusOneBlocksOnTheClockItIsGiven) {
    using std::chrono::microseconds;
    struct Case {
        int count;
        microseconds slept;
    };
    for (auto c : {Case{0, microseconds(0)}, Case{-5, microseconds(0)}, Case{1, microseconds(1800)},
                   Case{500, microseconds(501 * 900)}, Case{1300, microseconds(1301 * 900)}}) {
        // A new clock for each case, so the time slept does not add up across cases.
        msdos::ManualClock clock;
        qv::RetraceDelay(clock, c.count);
        EXPECT_EQ(clock.slept(), c.slept) << c.count;
    }
}

}  // namespace
