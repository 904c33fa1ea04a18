/*
 * Decides where the queue socket lives and whether what is found there may be used.
 * userSocketPlace checks the directory and socketRefusal the socket itself. Both look with lstat,
 * which shows a symbolic link rather than its target, and both report a missing path apart from a
 * refused one, so that a caller can take it as no instance running.
 */
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "queue_socket/queue_socket.h"
#include "socket_checks.h"

namespace qsock {

namespace {

PlaceOrError refused(std::string why) { return {std::nullopt, std::move(why), false}; }

}  // namespace

PlaceOrError userSocketPlace(bool make) {
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (!runtime || runtime[0] != '/') {
        PlaceOrError none = refused("XDG_RUNTIME_DIR is not set to an absolute path");
        none.missing = true;
        return none;
    }
    const std::string dir = std::string(runtime) + "/quorvane";
    // EEXIST is no error: the directory may be there from an earlier run, and the checks below
    // decide whether it will do.
    if (make && mkdir(dir.c_str(), 0700) != 0 && errno != EEXIST) {
        PlaceOrError none = refused("cannot make " + dir + ": " + std::strerror(errno));
        none.missing = errno == ENOENT;
        return none;
    }
    struct stat st;
    if (lstat(dir.c_str(), &st) != 0) {
        PlaceOrError none = refused(dir + ": " + std::strerror(errno));
        none.missing = errno == ENOENT;
        return none;
    }
    if (S_ISLNK(st.st_mode)) return refused(dir + " is a symbolic link; it is not used");
    if (!S_ISDIR(st.st_mode)) return refused(dir + " is not a directory");
    if (st.st_uid != geteuid()) return refused(dir + " belongs to another user; it is not used");
    // The mask 077 covers all group and other bits: mode 0700 leaves 0 and passes, while 0750
    // leaves 050 and is refused.
    if ((st.st_mode & 077) != 0) return refused(dir + " may be used by other users (its mode is not 0700); it is not used");
    return {Place{dir, dir + "/queue.sock"}, std::string(), false};
}

std::string socketRefusal(const std::string& path, bool& missing) {
    struct stat st;
    missing = false;
    if (lstat(path.c_str(), &st) != 0) {
        missing = errno == ENOENT;
        // An empty reason alone does not mean there is a socket: callers test the reason first,
        // then missing.
        return missing ? std::string() : path + ": " + std::strerror(errno);
    }
    if (S_ISLNK(st.st_mode)) return path + " is a symbolic link; it is not used";
    if (!S_ISSOCK(st.st_mode)) return path + " is not a socket; it is not used";
    if (st.st_uid != geteuid()) return path + " belongs to another user; it is not used";
    return std::string();
}

}  // namespace qsock
