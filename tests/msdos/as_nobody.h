#pragma once
// Runs a check as an unprivileged user, so that a directory's mode binds even when the tests run
// as root, who may enter and read any directory. As root the check runs in a child process that
// has become "nobody" (65534); as anyone else it runs here.
#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <optional>

namespace msdostest {

constexpr uid_t kNobody = 65534;

// The check's answer, or nullopt when no unprivileged user could be had.
inline std::optional<bool> asNobody(const std::function<bool()>& check) {
    if (geteuid() != 0) return check();
    pid_t pid = fork();
    if (pid < 0) return std::nullopt;
    if (pid == 0) {
        if (setgroups(0, nullptr) != 0 || setgid(kNobody) != 0 || setuid(kNobody) != 0) _exit(2);
        _exit(check() ? 0 : 1);
    }
    int status = 0;
    if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) == 2) return std::nullopt;
    return WEXITSTATUS(status) == 0;
}

}  // namespace msdostest
