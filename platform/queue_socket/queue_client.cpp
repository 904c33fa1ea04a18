/*
 * Sends one request over a Unix stream socket and turns what comes back into an Answer.
 * sendRequest checks the path, connects, writes the kind and the paths, closes its sending side
 * and reads until the server closes. The end of the stream is what marks the end of a message in
 * both directions. The address, connect and read helpers serve the server too, and connectTo tells
 * why it failed through errno.
 */
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "queue_socket/queue_socket.h"
#include "socket_checks.h"

namespace qsock {

namespace {

constexpr int kAnswerWaitMs = 5000;
constexpr std::size_t kMaxAnswerBytes = 4096;

struct Fd {
    int fd;
    ~Fd() {
        if (fd >= 0) ::close(fd);
    }
};

bool sendAll(int fd, const std::string& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        // MSG_NOSIGNAL turns a peer that has gone into an EPIPE error; without it the SIGPIPE
        // would end the program by default.
        const ssize_t n = ::send(fd, bytes.data() + done, bytes.size() - done, MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

Answer failed(Answer::Status status, std::string why) { return {status, std::move(why)}; }

}  // namespace

bool unixAddress(const std::string& path, sockaddr_un& addr) {
    addr = sockaddr_un{};
    addr.sun_family = AF_UNIX;
    // The test is >= to leave room for the final NUL: with the 108 bytes sun_path has on Linux,
    // the longest path is 107.
    if (path.size() >= sizeof addr.sun_path) {
        errno = ENAMETOOLONG;
        return false;
    }
    std::memcpy(addr.sun_path, path.c_str(), path.size() + 1);
    return true;
}

std::optional<std::string> readToEnd(int fd, int waitMs, std::size_t maxBytes) {
    std::string bytes;
    char buf[65536];
    for (;;) {
        pollfd p{fd, POLLIN, 0};
        const int ready = poll(&p, 1, waitMs);
        if (ready < 0 && errno == EINTR) continue;
        if (ready <= 0) return std::nullopt;
        const ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return std::nullopt;
        if (n == 0) return bytes;
        bytes.append(buf, static_cast<std::size_t>(n));
        if (bytes.size() > maxBytes) return std::nullopt;
    }
}

int connectTo(const std::string& path) {
    sockaddr_un addr{};
    if (!unixAddress(path, addr)) return -1;
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return -1;
    if (::connect(fd, reinterpret_cast<const sockaddr*>(&addr), sizeof addr) == 0) return fd;
    // close may change errno, which the callers read to tell a dead instance from other failures.
    const int err = errno;
    ::close(fd);
    errno = err;
    return -1;
}

Answer sendRequest(const Place& place, Kind kind, const std::vector<std::string>& paths) {
    bool missing = false;
    if (std::string why = socketRefusal(place.socket, missing); !why.empty()) return failed(Answer::Status::Failed, why);
    if (missing) return failed(Answer::Status::NoServer, "no Quorvane is running");
    Fd conn{connectTo(place.socket)};
    if (conn.fd < 0) {
        // ENOENT can come even though the path was checked above: the server may have removed its
        // socket in between.
        if (errno == ECONNREFUSED || errno == ENOENT) return failed(Answer::Status::NoServer, "no Quorvane is running");
        return failed(Answer::Status::Failed, place.socket + ": " + std::strerror(errno));
    }
    std::string request(1, static_cast<char>(kind));
    // Enqueueing /a and /b sends E/a, a NUL, /b and a NUL. A path cannot hold a NUL, so spaces and
    // newlines in names need no quoting.
    for (const std::string& p : paths) request.append(p).push_back('\0');
    // The server reads to the end of the stream, so without this half-close it would wait until
    // its time ran out.
    if (!sendAll(conn.fd, request) || ::shutdown(conn.fd, SHUT_WR) != 0)
        return failed(Answer::Status::Failed, std::string("cannot send the request: ") + std::strerror(errno));
    std::optional<std::string> line = readToEnd(conn.fd, kAnswerWaitMs, kMaxAnswerBytes);
    if (line && !line->empty() && line->back() == '\n') line->pop_back();
    if (!line || line->empty()) return failed(Answer::Status::Failed, "the running Quorvane did not answer");
    // The first character is the verdict and is cut off: "+2 names sent" gives Done with "2 names
    // sent", and a line that starts otherwise gives Refused.
    const bool done = line->front() == '+';
    return {done ? Answer::Status::Done : Answer::Status::Refused, line->substr(1)};
}

}  // namespace qsock
