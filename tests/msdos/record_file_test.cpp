/*
 * Opens, reads, writes and locks a file of fixed-length records on a real temporary tree, and
 * checks both the returned result and the bytes left on disk. Files are reached through a DOS path
 * or a known host path, and a file that refuses writing is opened for reading instead. The fixture
 * supplies the tree, a checked open and a host whose system calls can be made to fail. A fault has
 * to be armed just before the call it is meant for, because the next call of that kind uses it up.
 */
#include "msdos/record_file.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <iterator>
#include <optional>
#include <vector>

#include "support/case_name.h"
#include "support/faulty_host.h"
#include "temp_tree.h"

namespace {

using msdostest::TempTree;
using Call = qvtest::FaultyHost::Call;

// Record k starts at byte (k-1) times this length: record 1 at 0, record 2 at 110, record 3 at
// 220.
constexpr std::size_t kLen = 110;

class RecordFileTest : public testing::Test {
protected:
    RecordFileTest() { tree.makeView(tree.table()); }
    // A failed open is reported here with the host's reason and gives no value, so callers must
    // still assert on the result before they use it.
    std::optional<msdos::RecordFile> open(const char* dosPath = "C:\\DULVO.CFG") {
        auto f = msdos::RecordFile::open(tree.view(), dosPath, kLen);
        if (!f) {
            ADD_FAILURE() << f.error().reason;
            return std::nullopt;
        }
        return std::move(*f);
    }
    static std::vector<std::uint8_t> record(char fill) { return std::vector<std::uint8_t>(kLen, fill); }
    TempTree tree;
    qvtest::FaultyHost host;
};

TEST_F(RecordFileTest, OpeningAMissingFileCreatesItEmpty) {
    auto f = open("c:\\dulvo.cfg");
    ASSERT_TRUE(f);
    EXPECT_TRUE(tree.exists("dulvo.cfg"));
    EXPECT_EQ(f->lengthBytes(), 0u);
    EXPECT_EQ(f->recordLength(), kLen);
}

TEST_F(RecordFileTest, OpeningAnExistingFileKeepsItsBytesAndFindsItIgnoringCase) {
    tree.touch("DULVO.CFG", std::string(2 * kLen, 'x'));
    auto f = open("c:\\dulvo.cfg");
    ASSERT_TRUE(f);
    EXPECT_EQ(f->lengthBytes(), 2 * kLen);
    // No second file was made under the name as typed.
    EXPECT_FALSE(tree.exists("dulvo.cfg"));
}

// By a host path found before: the file there, for writing or else for reading; a file no longer
// there is not made again.
TEST_F(RecordFileTest, AnExistingFileIsOpenedByItsHostPathAndAMissingOneIsNotMade) {
    const std::string path = tree.touch("dulvo.cfg", std::string(kLen, 'a')).string();
    auto f = msdos::RecordFile::openExisting(path, kLen);
    ASSERT_TRUE(f);
    EXPECT_TRUE(f->writable());
    EXPECT_EQ(f->hostPath(), path);
    EXPECT_EQ(f->lengthBytes(), kLen);
    // Fails one open only: the attempt to open for writing is refused and the one for reading that
    // follows succeeds.
    host.fail(Call::Open, EACCES);
    auto readOnly = msdos::RecordFile::openExisting(path, kLen);
    ASSERT_TRUE(readOnly);
    EXPECT_FALSE(readOnly->writable());
    std::filesystem::remove(path);
    EXPECT_EQ(msdos::RecordFile::openExisting(path, kLen).error().err, ENOENT);
    EXPECT_EQ(msdos::RecordFile::openExisting(tree.path("gone/dulvo.cfg"), kLen).error().err, ENOENT);
    EXPECT_FALSE(tree.exists("dulvo.cfg"));
}

// The listing holds a descriptor of its own and so counts itself, but it does so each time, and
// comparisons between two counts come out right.
std::size_t openDescriptors() {
    auto fds = std::filesystem::directory_iterator("/proc/self/fd");
    return static_cast<std::size_t>(std::distance(begin(fds), end(fds)));
}

// The file holds its descriptor alone: a move hands it on, and the last holder closes it.
TEST_F(RecordFileTest, TheDescriptorGoesWithTheFileAndClosesWithIt) {
    const std::size_t before = openDescriptors();
    {
        auto f = open();
        ASSERT_TRUE(f);
        msdos::RecordFile moved = std::move(*f);
        // Destroys the file that was moved from. The count below and the write after it show that
        // this did not close the descriptor now held by moved.
        f.reset();
        EXPECT_EQ(openDescriptors(), before + 1);
        EXPECT_FALSE(moved.write(1, record('m').data()));
    }
    EXPECT_EQ(openDescriptors(), before);
    EXPECT_EQ(tree.read("DULVO.CFG"), std::string(kLen, 'm'));
}

TEST_F(RecordFileTest, RecordsAreWrittenWhereTheirNumberSaysAndAreOnDiskAtOnce) {
    auto f = open();
    ASSERT_TRUE(f);
    // Writing record 2 into an empty file starts at byte 110 and leaves a gap before it, which
    // reads as zeros; the length becomes 220.
    EXPECT_FALSE(f->write(2, record('b').data()));
    EXPECT_EQ(f->lengthBytes(), 2 * kLen);
    EXPECT_EQ(tree.read("DULVO.CFG"), std::string(kLen, '\0') + std::string(kLen, 'b'));
    EXPECT_FALSE(f->write(1, record('a').data()));
    EXPECT_EQ(tree.read("DULVO.CFG"), std::string(kLen, 'a') + std::string(kLen, 'b'));
    auto buf = record('?');
    auto got = f->read(2, buf.data());
    ASSERT_TRUE(got) << got.error().reason;
    EXPECT_EQ(*got, kLen);
    EXPECT_EQ(buf, record('b'));
}

TEST_F(RecordFileTest, APartialRecordGivesTheBytesPresentAndLeavesTheRest) {
    // 150 bytes: record 2 starts at 110 and has 40 of its 110 bytes, so the last 70 of the buffer
    // must keep their fill.
    tree.touch("DULVO.CFG", std::string(kLen, 'a') + std::string(40, 'p'));
    auto f = open();
    ASSERT_TRUE(f);
    auto buf = record('?');
    auto got = f->read(2, buf.data());
    ASSERT_TRUE(got) << got.error().reason;
    EXPECT_EQ(*got, 40u);
    EXPECT_EQ(std::string(buf.begin(), buf.end()), std::string(40, 'p') + std::string(kLen - 40, '?'));
    // Record 3 would start at 220, past the end, which counts as no bytes read and not as an
    // error.
    got = f->read(3, buf.data());
    ASSERT_TRUE(got) << got.error().reason;
    EXPECT_EQ(*got, 0u);
    got = f->read(0, buf.data());  // records count from 1
    ASSERT_FALSE(got);
    EXPECT_EQ(got.error().err, EINVAL);
}

struct FaultCase {
    Call op;
    int err;
    const char* reason;
};

class RecordFileFaults : public RecordFileTest, public testing::WithParamInterface<FaultCase> {};

TEST_P(RecordFileFaults, ComeBackWithErrnoAndReasonAndChangeNothing) {
    tree.touch("DULVO.CFG", std::string(kLen, 'a'));
    // For the open fault nothing is opened beforehand, as the open under test has to be the one
    // that meets it; that case never touches f.
    auto f = GetParam().op == Call::Open ? std::nullopt : open();
    host.fail(GetParam().op, GetParam().err);
    msdos::HostError err;
    auto buf = record('z');
    switch (GetParam().op) {
    // A single fault is enough to fail here, so running out of descriptors is not followed by an
    // attempt to open for reading, as a refused permission is.
    case Call::Open: {
        auto opened = msdos::RecordFile::open(tree.view(), "C:\\DULVO.CFG", kLen);
        ASSERT_FALSE(opened);
        err = opened.error();
        break;
    }
    case Call::Write:
        err = f->write(1, buf.data());
        break;
    default: {
        auto got = f->read(1, buf.data());
        ASSERT_FALSE(got);
        err = got.error();
        // A failed read leaves the caller's buffer as it was.
        EXPECT_EQ(buf, record('z'));
        break;
    }
    }
    EXPECT_EQ(err.err, GetParam().err);
    EXPECT_EQ(err.reason, GetParam().reason);
    EXPECT_EQ(tree.read("DULVO.CFG"), std::string(kLen, 'a'));
}

INSTANTIATE_TEST_SUITE_P(Table, RecordFileFaults,
                         testing::Values(FaultCase{Call::Write, ENOSPC, "No space left on device"},
                                         FaultCase{Call::Write, EROFS, "Read-only file system"},
                                         FaultCase{Call::Read, EIO, "Input/output error"},
                                         FaultCase{Call::Open, EMFILE, "Too many open files"}),
                         [](const auto& info) { return qvtest::caseName(info.param.reason); });

// A file that may be read but not written is opened for reading alone; refused both ways, or
// missing, it is not opened at all.
TEST_F(RecordFileTest, AFileThatMayNotBeWrittenIsOpenedForReading) {
    tree.touch("DULVO.CFG", std::string(kLen, 'a'));
    host.fail(Call::Open, EACCES);
    auto f = msdos::RecordFile::open(tree.view(), "C:\\DULVO.CFG", kLen);
    ASSERT_TRUE(f);
    EXPECT_FALSE(f->writable());
    EXPECT_EQ(f->hostPath(), tree.path("DULVO.CFG").string());
    auto buf = record('z');
    ASSERT_TRUE(f->read(1, buf.data()));
    EXPECT_EQ(buf, record('a'));
    // Two refusals cover both attempts, for writing and for reading.
    host.fail(Call::Open, EACCES, 2);
    EXPECT_EQ(msdos::RecordFile::open(tree.view(), "C:\\DULVO.CFG", kLen).error().err, EACCES);
    // The file does not exist, so the refusal to create it is what comes back, not the ENOENT that
    // opening it for reading would give.
    host.fail(Call::Open, EROFS);
    EXPECT_EQ(msdos::RecordFile::open(tree.view(), "C:\\NONE.CFG", kLen).error().err, EROFS);
    EXPECT_FALSE(tree.exists("NONE.CFG"));
}

// While one holds the lock, another open file description of the same file cannot take it.
TEST_F(RecordFileTest, TheLockIsExclusiveForAsLongAsItLives) {
    auto f = open();
    ASSERT_TRUE(f);
    // flock belongs to the open file description, so a duplicate of the file's own descriptor
    // would share the lock and prove nothing; a separate open competes for it.
    const int other = ::open(tree.path("DULVO.CFG").c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(other, 0);
    {
        const msdos::RecordFile::Lock lock(*f);
        EXPECT_FALSE(lock.error());
        // LOCK_NB makes a held lock fail at once, where a plain request would wait for ever within
        // this one thread.
        EXPECT_NE(flock(other, LOCK_EX | LOCK_NB), 0);
        EXPECT_EQ(errno, EWOULDBLOCK);
    }
    EXPECT_EQ(flock(other, LOCK_EX | LOCK_NB), 0);
    ::close(other);
}

// A disk that fills up in the middle of a write: the record it was writing, an existing one or a
// new one at the end, is as it was before, and so is the file's length.
TEST_F(RecordFileTest, AWriteThatFailsPartWayLeavesTheFileAsItWas) {
    const std::string before = std::string(kLen, 'a') + std::string(kLen, 'b') + std::string(30, 'p');
    tree.touch("DULVO.CFG", before);
    auto f = open();
    ASSERT_TRUE(f);
    // The file has 250 bytes. Record 2 is whole, record 3 has 30 bytes from 220 on, and record 4
    // would start at 330, past the end, so the three need old bytes put back, a tail cut off, or
    // both.
    for (std::uint64_t k : {2, 3, 4}) {
        host.fail(Call::TornWrite, ENOSPC);
        const msdos::HostError err = f->write(k, record('z').data());
        EXPECT_EQ(err.err, ENOSPC) << "record " << k;
        EXPECT_EQ(tree.read("DULVO.CFG"), before) << "record " << k;
    }
    // With the fault used up, the same write completes the partial record and the file grows to
    // 330 bytes.
    EXPECT_FALSE(f->write(3, record('c').data()));
    EXPECT_EQ(tree.read("DULVO.CFG"), std::string(kLen, 'a') + std::string(kLen, 'b') + std::string(kLen, 'c'));
}

TEST_F(RecordFileTest, APlaceThatCannotBeReachedIsAHostError) {
    struct Case {
        const char* path;
        int err;
    };
    // A missing directory and a drive letter that the table does not have are told apart by their
    // error numbers.
    for (auto c : {Case{"C:\\NOPE\\DULVO.CFG", ENOENT}, Case{"Q:\\DULVO.CFG", ENODEV}}) {
        auto opened = msdos::RecordFile::open(tree.view(), c.path, kLen);
        ASSERT_FALSE(opened) << c.path;
        EXPECT_EQ(opened.error().err, c.err) << c.path;
        EXPECT_FALSE(opened.error().reason.empty());
    }
    // The host would let a directory be opened for reading, so this refusal must not lead to the
    // read-only attempt.
    tree.mkdir("DIR.CFG");
    auto opened = msdos::RecordFile::open(tree.view(), "C:\\DIR.CFG", kLen);
    ASSERT_FALSE(opened);
    EXPECT_EQ(opened.error().err, EISDIR);
}

}  // namespace
