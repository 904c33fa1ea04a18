// Small files read whole and replaced in one step: what is refused leaves the old file as it was.
#include "msdos/whole_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>
#include <filesystem>

#include "msdos/temp_tree.h"
#include "support/faulty_host.h"

namespace {

namespace fs = std::filesystem;
using msdostest::TempTree;

// Runs readWholeFile and writeFileAtomically on real files in a TempTree and compares the bytes,
// errno values, modes and names left behind. The writing tests look at their results through read,
// and two of them through entries as well. A read that fails comes back as its reason in angle
// brackets, so it shows up as a mismatch with the expected text.
std::string read(const fs::path& p) {
    auto text = msdos::readWholeFile(p.string(), 1 << 20);
    return text ? *text : "<" + text.error().reason + ">";
}

// Only the file itself is there afterwards: no temporary file is left beside it.
std::vector<std::string> entries(const fs::path& dir) {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(dir)) names.push_back(e.path().filename().string());
    // directory_iterator gives no fixed order, so the names are sorted to compare with a literal
    // list.
    std::sort(names.begin(), names.end());
    return names;
}

TEST(WholeFile, ReadsAFileWholeAndRefusesWhatIsNone) {
    TempTree t;
    // The literal has 8 characters; a length of 9 takes its closing NUL too. A reader that stopped
    // at the first zero byte would return only 6.
    t.touch("a.ini", std::string("x = 1\n\0y", 9));
    t.mkdir("dir.ini");
    EXPECT_EQ(*msdos::readWholeFile(t.path("a.ini").string(), 9), std::string("x = 1\n\0y", 9));
    struct Case {
        const char* name;
        std::size_t most;
        int err;
    };
    // The limit is inclusive: 9 lets the 9 bytes through above, 8 gives EFBIG.
    for (const Case& c : {Case{"a.ini", 8, EFBIG}, Case{"dir.ini", 100, EISDIR}, Case{"none.ini", 100, ENOENT}}) {
        auto r = msdos::readWholeFile(t.path(c.name).string(), c.most);
        ASSERT_FALSE(r) << c.name;
        EXPECT_EQ(r.error().err, c.err) << c.name;
    }
    // With no writer on the pipe, a plain blocking open for reading would hang here.
    ASSERT_EQ(mkfifo(t.path("fifo.ini").c_str(), 0600), 0);
    EXPECT_EQ(msdos::readWholeFile(t.path("fifo.ini").string(), 100).error().err, EINVAL) << "never waits on a pipe";
}

TEST(WholeFile, WritesANewFileAndReplacesAnOldOneKeepingItsMode) {
    TempTree t;
    const fs::path file = t.path("q.ini");
    ASSERT_FALSE(msdos::writeFileAtomically(file.string(), "one\n"));
    EXPECT_EQ(read(file), "one\n");
    ASSERT_EQ(chmod(file.c_str(), 0640), 0);
    ASSERT_FALSE(msdos::writeFileAtomically(file.string(), "two\n"));
    EXPECT_EQ(read(file), "two\n");
    struct stat st {};
    ASSERT_EQ(stat(file.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0640u);
    EXPECT_EQ(entries(t.root()), std::vector<std::string>{"q.ini"});
}

TEST(WholeFile, ALinkStaysAndTheFileItNamesIsReplaced) {
    TempTree t;
    t.mkdir("dots");
    t.touch("dots/q.ini", "old\n");
    // The target is relative to the link's own directory, not to the working directory.
    fs::create_symlink("dots/q.ini", t.path("q.ini"));
    ASSERT_FALSE(msdos::writeFileAtomically(t.path("q.ini").string(), "new\n"));
    EXPECT_TRUE(fs::is_symlink(t.path("q.ini")));
    EXPECT_EQ(read(t.path("dots/q.ini")), "new\n");
}

TEST(WholeFile, RefusalsAndFailuresLeaveTheOldFileAsItWas) {
    TempTree t;
    t.touch("ro.ini", "kept\n");
    ASSERT_EQ(chmod(t.path("ro.ini").c_str(), 0444), 0);
    t.mkdir("dir.ini");
    // Root passes the kernel's permission check on a 0444 file, so this refusal has to come from
    // the mode itself.
    EXPECT_EQ(msdos::writeFileAtomically(t.path("ro.ini").string(), "lost").err, EACCES) << "also for root";
    EXPECT_EQ(msdos::writeFileAtomically(t.path("dir.ini").string(), "lost").err, EISDIR);
    EXPECT_EQ(read(t.path("ro.ini")), "kept\n");
    EXPECT_TRUE(fs::is_directory(t.path("dir.ini")));

    t.touch("w.ini", "kept\n");
    for (auto call : {qvtest::FaultyHost::Call::Open, qvtest::FaultyHost::Call::Write,
                      qvtest::FaultyHost::Call::TornWrite}) {
        qvtest::FaultyHost faults;
        faults.fail(call, ENOSPC);
        // 4096 bytes against the old 5: even part of them written in place would show in the read
        // below.
        EXPECT_EQ(msdos::writeFileAtomically(t.path("w.ini").string(), std::string(4096, 'x')).err, ENOSPC);
        EXPECT_EQ(read(t.path("w.ini")), "kept\n");
    }
    EXPECT_EQ(entries(t.root()), (std::vector<std::string>{"dir.ini", "ro.ini", "w.ini"}));
}

}  // namespace
