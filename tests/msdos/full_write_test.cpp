// Writing whole to a descriptor that a child left non-blocking: a full buffer is waited out, not
// taken for the end of the write.
#include "msdos/full_write.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <string>
#include <thread>

namespace {

std::string readToEnd(int fd) {
    std::string got;
    char buf[4096];
    for (ssize_t n; (n = read(fd, buf, sizeof buf)) > 0;) got.append(buf, static_cast<std::size_t>(n));
    return got;
}

// The pipe holds a page at most, so the writer meets EAGAIN many times over before the reader
// has taken it all.
TEST(FullWrite, ANonBlockingDescriptorGetsEveryByteInOrder) {
    int ends[2];
    ASSERT_EQ(pipe(ends), 0);
    fcntl(ends[1], F_SETPIPE_SZ, 4096);
    fcntl(ends[1], F_SETFL, fcntl(ends[1], F_GETFL) | O_NONBLOCK);
    std::string bytes;
    for (int i = 0; bytes.size() < 1 << 20; ++i) bytes += std::to_string(i) + ' ';
    bool written = false;
    std::thread writer([&] {
        written = msdos::writeFully(ends[1], bytes);
        close(ends[1]);
    });
    const std::string got = readToEnd(ends[0]);
    writer.join();
    close(ends[0]);
    EXPECT_TRUE(written);
    EXPECT_EQ(got.size(), bytes.size());
    EXPECT_TRUE(got == bytes);
}

TEST(FullWrite, ADescriptorThatFailsForGoodEndsTheWrite) {
    int ends[2];
    ASSERT_EQ(pipe(ends), 0);
    close(ends[0]);
    signal(SIGPIPE, SIG_IGN);
    EXPECT_FALSE(msdos::writeFully(ends[1], "lost"));
    close(ends[1]);
    signal(SIGPIPE, SIG_DFL);
    EXPECT_FALSE(msdos::writeFully(-1, "x"));
    EXPECT_TRUE(msdos::writeFully(-1, ""));
}

}  // namespace
