/*
 * Answers queue requests on a thread of its own and holds the results until the program takes
 * them. listen() clears away a dead instance's socket, binds a new one, makes two pipes and only
 * then starts serve(), which reads one connection at a time and hands it to answer(). Enqueued
 * paths cross the threads under mutex_, with a byte in the wake pipe to rouse the event loop; the
 * next, stop and playing flags are atomics. The quit pipe ends the thread, and the destructor
 * joins it before closing the descriptors it polls.
 */
#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>

#include "queue_socket/queue_socket.h"
#include "socket_checks.h"

namespace qsock {

namespace {

constexpr int kRequestWaitMs = 2000;
constexpr std::size_t kMaxRequestBytes = 16u << 20;

// Non-blocking, so that draining the wake pipe stops when it is empty, and a full pipe does not
// hold up the serving thread.
bool makePipe(int (&fds)[2]) { return pipe2(fds, O_CLOEXEC | O_NONBLOCK) == 0; }

void closeFd(int& fd) {
    if (fd >= 0) ::close(fd);
    fd = -1;
}

std::vector<std::string> pathsOf(std::string_view bytes) {
    std::vector<std::string> paths;
    while (!bytes.empty()) {
        const std::size_t end = bytes.find('\0');
        if (end == std::string_view::npos) break;  // an unfinished last path is not taken
        // Two NULs in a row give no empty path.
        if (end > 0) paths.emplace_back(bytes.substr(0, end));
        bytes.remove_prefix(end + 1);
    }
    return paths;
}

// SO_PEERCRED is the kernel's own record of the peer's ids, taken when it connected; nothing in
// the request plays a part.
bool sameUser(int fd) {
    ucred cred{};
    socklen_t len = sizeof cred;
    return getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &cred, &len) == 0 && cred.uid == geteuid();
}

// The process group that has the terminal now, when it is not this program's: the song playing.
pid_t songGroup() {
    const int tty = ::open("/dev/tty", O_RDONLY | O_NOCTTY | O_CLOEXEC);
    if (tty < 0) return -1;
    const pid_t group = tcgetpgrp(tty);
    ::close(tty);
    // Zero and below must not get through: answer() negates the value for kill, and a 0 there
    // would signal this program's own group.
    return group > 0 && group != getpgrp() ? group : -1;
}

// A socket at the path that answers belongs to a live instance; one that refuses was left by a
// dead one.
std::string takePath(const std::string& path) {
    bool missing = false;
    if (std::string why = socketRefusal(path, missing); !why.empty()) return why;
    if (missing) return std::string();
    const int live = connectTo(path);
    if (live >= 0) {
        ::close(live);
        return kAnotherInstance;
    }
    // Only a refused connection is taken to mean a dead instance; on any other error the socket
    // file is left where it is.
    if (errno != ECONNREFUSED) return path + ": " + std::strerror(errno);
    // ENOENT is no failure here: the path is free either way.
    if (::unlink(path.c_str()) != 0 && errno != ENOENT) return path + ": " + std::strerror(errno);
    return std::string();
}

int bindAt(const std::string& path) {
    sockaddr_un addr{};
    if (!unixAddress(path, addr)) return -1;
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return -1;
    // bind creates the socket file with the permissions the umask leaves, so 077 keeps group and
    // others out from the start. The umask belongs to the whole process, so it is put back whether
    // or not the bind worked.
    const mode_t old = umask(077);
    const bool bound = ::bind(fd, reinterpret_cast<const sockaddr*>(&addr), sizeof addr) == 0 && ::listen(fd, 16) == 0;
    umask(old);
    if (bound) return fd;
    const int err = errno;
    ::close(fd);
    errno = err;
    return -1;
}

}  // namespace

std::unique_ptr<QueueServer> QueueServer::listen(const Place& place, std::string& error) {
    error = takePath(place.socket);
    if (!error.empty()) return nullptr;
    std::unique_ptr<QueueServer> server(new QueueServer());
    server->listenFd_ = bindAt(place.socket);
    if (server->listenFd_ < 0) {
        error = place.socket + ": " + std::strerror(errno);
        return nullptr;
    }
    // Set only once the bind has succeeded: the destructor unlinks the path it finds here, and
    // after a failed bind that file would not be this server's.
    server->socketPath_ = place.socket;
    if (!makePipe(server->wake_) || !makePipe(server->quit_)) {
        error = std::string("cannot make a pipe: ") + std::strerror(errno);
        return nullptr;
    }
    // Started last, since serve() uses the listening socket and the quit pipe without checking
    // them. The raw pointer stays valid because the destructor joins the thread before the object
    // goes.
    server->thread_ = std::thread([s = server.get()] { s->serve(); });
    return server;
}

QueueServer::~QueueServer() {
    if (thread_.joinable()) {
        const char stop = 'q';
        (void)!::write(quit_[1], &stop, 1);
        thread_.join();
    }
    if (!socketPath_.empty()) ::unlink(socketPath_.c_str());
    for (int* fd : {&listenFd_, &wake_[0], &wake_[1], &quit_[0], &quit_[1]}) closeFd(*fd);
}

std::vector<std::vector<std::string>> QueueServer::takeEnqueued() {
    char drain[256];
    // Drained before the list is taken: a request that comes in between leaves its byte in the
    // pipe, which at worst wakes the loop once for an empty list. The other way round, the drain
    // could swallow the byte of a request still waiting.
    while (::read(wake_[0], drain, sizeof drain) > 0) {
    }
    std::lock_guard<std::mutex> lock(mutex_);
    return std::exchange(enqueued_, {});
}

// One connection at a time: two clients at once are answered one after the other, each whole.
void QueueServer::serve() {
    for (;;) {
        pollfd fds[2] = {{listenFd_, POLLIN, 0}, {quit_[0], POLLIN, 0}};
        if (poll(fds, 2, -1) < 0) {
            if (errno == EINTR) continue;
            return;
        }
        // Quit is looked at before the listening socket, so a queue of waiting clients does not
        // keep the thread going.
        if (fds[1].revents != 0) return;
        const int conn = accept4(listenFd_, nullptr, nullptr, SOCK_CLOEXEC);
        if (conn < 0) continue;
        std::string reply = "-refused: the request comes from another user";
        if (sameUser(conn)) {
            // A client that sends too much or too slowly is answered no and let go.
            const std::optional<std::string> request = readToEnd(conn, kRequestWaitMs, kMaxRequestBytes);
            // The first byte may be no known Kind; the cast still holds it, as the enum has a
            // fixed underlying type, and answer() then falls out of its switch to the last line.
            reply = request && !request->empty() ? answer(static_cast<Kind>(request->front()), pathsOf(request->substr(1)))
                                                 : "-the request was not understood";
        }
        reply += '\n';
        (void)!::send(conn, reply.data(), reply.size(), MSG_NOSIGNAL);
        ::close(conn);
    }
}

std::string QueueServer::answer(Kind kind, std::vector<std::string> paths) {
    switch (kind) {
        case Kind::Enqueue: {
            if (paths.empty()) return "-nothing to queue";
            // Counted now, since the move below gives the paths away.
            const std::size_t n = paths.size();
            {
                std::lock_guard<std::mutex> lock(mutex_);
                enqueued_.push_back(std::move(paths));
            }
            // Written after the paths are stored, so that a loop woken by this byte finds them.
            const char ready = 'e';
            (void)!::write(wake_[1], &ready, 1);
            return "+" + std::to_string(n) + (n == 1 ? " name" : " names") + " sent to the running Quorvane's JukeBox";
        }
        case Kind::Next: {
            if (!playing_) return "-no JukeBox is playing";
            const pid_t song = songGroup();
            if (song < 0) return "-no song is playing just now";
            // Set before the signal goes out, so that takeNext() already gives true when the
            // song's end is noticed.
            next_ = true;
            ::kill(-song, SIGINT);
            return "+the song playing was ended; the JukeBox goes on";
        }
        case Kind::Stop:
            if (!playing_) return "-no JukeBox is playing";
            // No signal is sent: the song plays on, and the flag waits for takeStop().
            stop_ = true;
            return "+the JukeBox stops after the song playing";
    }
    return "-the request was not understood";
}

}  // namespace qsock
