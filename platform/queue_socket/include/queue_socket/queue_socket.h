#pragma once
// The user's queue socket: how a second `quorvane --enqueue`, `--next` or `--stop` reaches the
// Quorvane this user runs on this machine. It lives in $XDG_RUNTIME_DIR/quorvane/, a directory
// private to the user (mode 0700, owned by them); anything else found there (a link, another
// owner, a mode others may use) is refused with a message. A socket left by an instance that
// has died is replaced.
//
// A request is one connection: its kind and the host paths it names, each ended by a NUL; the
// answer is one line of text. The server answers from a thread of its own, so that a request
// is answered at once also while a player has the terminal, and keeps what was asked until the
// program takes it.
#include <atomic>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace qsock {

struct Place {
    std::string dir;     // $XDG_RUNTIME_DIR/quorvane
    std::string socket;  // dir/queue.sock
};

struct PlaceOrError {
    std::optional<Place> place;
    std::string error;  // why there is none
    // There is no such place here (XDG_RUNTIME_DIR unset, or the directory not there): no
    // instance listens, and none can; nothing is wrong.
    bool missing = false;
};

// The place, its directory made (0700) when it is missing and `make` is true, and checked.
PlaceOrError userSocketPlace(bool make);

enum class Kind : char { Enqueue = 'E', Next = 'N', Stop = 'S' };

struct Answer {
    enum class Status { Done, Refused, NoServer, Failed } status = Status::Failed;
    std::string line;  // the server's answer, or why there is none
};

// Sends a request to the server listening at the place and waits (a few seconds at most) for
// its answer. NoServer: nothing listens there (no socket, or one left by a dead instance).
Answer sendRequest(const Place& place, Kind kind, const std::vector<std::string>& paths);

// The reason listen gives when another instance already listens: no fault, the first one keeps
// taking the requests.
constexpr const char* kAnotherInstance = "another Quorvane is running and takes the queue requests";

class QueueServer {
public:
    // Listens at the place, replacing a socket of a dead instance. nullptr, with the reason in
    // error, when another instance listens there or the place is refused.
    static std::unique_ptr<QueueServer> listen(const Place& place, std::string& error);
    ~QueueServer();  // stops answering and removes the socket
    QueueServer(const QueueServer&) = delete;
    QueueServer& operator=(const QueueServer&) = delete;

    // Readable while requests wait to be taken: for an event loop to watch.
    int wakeFd() const { return wake_[0]; }
    // The paths of the enqueue requests that came, in the order they came; empties the wait.
    std::vector<std::vector<std::string>> takeEnqueued();
    // Whether a --next came since the last call (the song playing then was ended), and whether a
    // --stop came since the last call.
    bool takeNext() { return next_.exchange(false); }
    bool takeStop() { return stop_.exchange(false); }
    // Whether a JukeBox plays: --next and --stop are refused while none does.
    void setPlaying(bool on) { playing_ = on; }

private:
    QueueServer() = default;
    void serve();
    std::string answer(Kind kind, std::vector<std::string> paths);
    std::string socketPath_;
    int listenFd_ = -1;
    int wake_[2] = {-1, -1};
    int quit_[2] = {-1, -1};
    std::mutex mutex_;
    std::vector<std::vector<std::string>> enqueued_;
    std::atomic<bool> next_{false}, stop_{false}, playing_{false};
    std::thread thread_;
};

}  // namespace qsock
