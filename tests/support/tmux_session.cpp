/*
 * Runs the tmux command-line client once for each request to a private tmux server. The
 * constructor starts a detached session on a socket of its own and the destructor kills that
 * server; in between, requests go through tmux(), which adds the socket, to output(), which runs
 * the command and returns what it printed. The only state held here is the socket path: the shell,
 * the screen and its modes live in the server.
 */
#include "support/tmux_session.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>
#include <stdexcept>
#include <thread>

extern char** environ;

namespace qvtest {

TmuxSession::TmuxSession(const std::filesystem::path& socketDir, const std::filesystem::path& cwd,
                         const std::vector<std::string>& env, int rows, int cols)
    : socket_((socketDir / "tmux.sock").string()) {
    std::vector<std::string> args = {"new-session", "-d", "-x", std::to_string(cols), "-y", std::to_string(rows),
                                     "-c", cwd.string()};
    for (const std::string& e : env) args.insert(args.end(), {"-e", e});
    // One string, which tmux passes to a shell. Without the user's startup files the prompt and
    // aliases are bash's own, and -i gives job control.
    args.insert(args.end(), {"bash --norc --noprofile -i"});
    tmux(args);
}

TmuxSession::~TmuxSession() { tmux({"kill-server"}); }

// With -l tmux takes the text literally: "Enter" is typed as five letters, not pressed as a key.
void TmuxSession::type(std::string_view text) const { tmux({"send-keys", "-l", std::string(text)}); }

void TmuxSession::keys(std::string_view tmuxKey) const { tmux({"send-keys", std::string(tmuxKey)}); }

std::string TmuxSession::screen() const { return tmux({"capture-pane", "-p"}); }

std::string TmuxSession::format(std::string_view f) const {
    std::string out = tmux({"display-message", "-p", std::string(f)});
    // tmux ends the line with a newline, which would spoil a comparison with "1" and the path from
    // tty().
    if (!out.empty() && out.back() == '\n') out.pop_back();
    return out;
}

int TmuxSession::shellPid() const { return std::atoi(format("#{pane_pid}").c_str()); }

std::string TmuxSession::tty() const { return format("#{pane_tty}"); }

// The condition is tested before the clock, so one that already holds succeeds even with a zero
// timeout.
bool TmuxSession::waitUntil(const std::function<bool()>& condition, std::chrono::milliseconds timeout) const {
    const auto until = std::chrono::steady_clock::now() + timeout;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > until) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return true;
}

// The server gets no configuration file but its own defaults, so the user's cannot change a test.
std::string TmuxSession::tmux(std::vector<std::string> args) const {
    args.insert(args.begin(), {"tmux", "-f", "/dev/null", "-S", socket_});
    return output(args);
}

std::string TmuxSession::output(const std::vector<std::string>& argv) {
    int fds[2];
    if (pipe(fds) != 0) throw std::runtime_error("pipe failed");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The duplicate must be made before fds[1] is closed in the child.
    posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    posix_spawn_file_actions_addclose(&actions, fds[1]);
    std::vector<char*> args;
    for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    pid_t pid = 0;
    const int err = posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // While the parent holds the write end open, read() below would never see the end of the
    // output.
    close(fds[1]);
    std::string out;
    char buf[4096];
    // Reading to the end comes before waitpid: a child that fills the pipe would block, and
    // waiting for it first would hang both.
    for (ssize_t n; (n = read(fds[0], buf, sizeof buf)) > 0;) out.append(buf, static_cast<std::size_t>(n));
    close(fds[0]);
    // After a failed spawn there is no child to wait for, and the output is empty.
    if (err == 0) waitpid(pid, nullptr, 0);
    return out;
}

bool tmuxInstalled() {
    const bool found = !TmuxSession::output({"sh", "-c", "command -v tmux"}).empty();
    if (!found) ADD_FAILURE() << "tmux is not on PATH: install the test packages with scripts/deps test";
    return found;
}

}  // namespace qvtest
