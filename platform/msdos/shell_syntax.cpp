#include "shell_syntax.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <string_view>

#include "msdos/unique_fd.h"

extern char** environ;

namespace msdos {

namespace {

// "sh: 1: Syntax error: ..." (dash) or "sh: -c: line 1: ..." (bash): the words after the place,
// in ASCII.
std::string withoutPlace(std::string_view said) {
    said = said.substr(0, said.find('\n'));
    for (std::string_view prefix : {"sh: ", "-c: "})
        if (said.starts_with(prefix)) said.remove_prefix(prefix.size());
    if (said.starts_with("line ")) said.remove_prefix(5);
    const std::size_t digits = said.find_first_not_of("0123456789");
    if (digits != 0 && digits != std::string_view::npos && said.substr(digits).starts_with(": "))
        said.remove_prefix(digits + 2);
    std::string words(said);
    // Shown in a dialog: nothing the shell quoted may reach the screen as a control or an accent.
    for (char& c : words)
        if (c < 0x20 || c > 0x7e) c = '?';
    return words;
}

std::string readAll(int fd) {
    std::string text;
    char buf[512];
    for (;;) {
        const ssize_t n = read(fd, buf, sizeof buf);
        if (n > 0) text.append(buf, static_cast<std::size_t>(n));
        else if (n == 0 || errno != EINTR) return text;
    }
}

// sh -n -c script, its standard error into the pipe; its status, or -1 when it did not start.
int checkedBy(const std::string& script, int pipeRead, int pipeWrite, std::string& said) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, pipeWrite, STDERR_FILENO);
    const char* argv[] = {"sh", "-n", "-c", script.c_str(), nullptr};
    pid_t pid = 0;
    const int err = posix_spawn(&pid, "/bin/sh", &actions, nullptr, const_cast<char**>(argv), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(pipeWrite);
    if (err) return -1;
    said = readAll(pipeRead);
    int status = 0;
    while (waitpid(pid, &status, 0) < 0)
        if (errno != EINTR) return -1;
    return status;
}

}  // namespace

std::optional<std::string> shellSyntaxError(const std::string& script) {
    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0) return std::nullopt;
    const UniqueFd readEnd(ends[0]);
    std::string said;
    const int status = checkedBy(script, ends[0], ends[1], said);
    if (status < 0 || !WIFEXITED(status) || WEXITSTATUS(status) == 0) return std::nullopt;
    std::string why = withoutPlace(said);
    return why.empty() ? "the shell cannot read it" : why;
}

}  // namespace msdos
