#include "stopped_group.h"

#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "msdos/unique_fd.h"

namespace msdos {

namespace {

// The text of a small file of /proc, whole; nullopt when it cannot be opened.
std::optional<std::string> procText(const std::string& path) {
    const UniqueFd fd(open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (!fd) return std::nullopt;
    std::string text;
    char buf[4096];
    for (ssize_t n; (n = read(fd.get(), buf, sizeof buf)) > 0;) text.append(buf, static_cast<std::size_t>(n));
    return text;
}

// /proc/<pid>/stat: "pid (name) state ppid pgrp ...": the name may hold anything, ")" too, so
// the fields are counted from its last ")".
bool stoppedMemberOf(const std::string& pid, pid_t group) {
    const std::optional<std::string> stat = procText("/proc/" + pid + "/stat");
    if (!stat) return false;  // it has just ended
    const std::size_t close = stat->rfind(')');
    if (close == std::string::npos || close + 2 >= stat->size() || (*stat)[close + 1] != ' ') return false;
    const char state = (*stat)[close + 2];
    char* end = nullptr;
    std::strtol(stat->c_str() + close + 3, &end, 10);  // the parent
    return state == 'T' && std::strtol(end, nullptr, 10) == group;
}

bool isNumber(const char* name) {
    if (*name == '\0') return false;
    for (; *name; ++name)
        if (*name < '0' || *name > '9') return false;
    return true;
}

// Every process of the system, read one by one: where the kernel does not list children.
bool anyStoppedInAll(pid_t group) {
    DIR* proc = opendir("/proc");
    if (!proc) return false;
    bool stopped = false;
    while (dirent* e = readdir(proc)) {
        if (isNumber(e->d_name) && stoppedMemberOf(e->d_name, group)) {
            stopped = true;
            break;
        }
    }
    closedir(proc);
    return stopped;
}

// The children of a process, from each of its threads' lists; false where the kernel keeps no
// such lists (a thread there without one).
bool childrenOf(const std::string& pid, std::vector<std::string>& out) {
    const std::string taskDir = "/proc/" + pid + "/task/";
    DIR* tasks = opendir(taskDir.c_str());
    if (!tasks) return true;  // it has just ended: no children to look at
    bool listed = true;
    while (dirent* t = readdir(tasks)) {
        if (!isNumber(t->d_name)) continue;
        const std::optional<std::string> children = procText(taskDir + t->d_name + "/children");
        if (!children) {
            listed = listed && access((taskDir + t->d_name).c_str(), F_OK) != 0;  // gone, or no lists
            continue;
        }
        for (std::size_t at = 0; at < children->size();) {
            const std::size_t end = std::min(children->find(' ', at), children->size());
            if (end > at) out.push_back(children->substr(at, end - at));
            at = end + 1;
        }
    }
    closedir(tasks);
    return listed;
}

}  // namespace

// The group's leader and what it started, at any depth, from the kernel's lists of children: a
// few reads a look during a song, not one of every process on the system.
bool anyStoppedIn(pid_t group) {
    std::vector<std::string> pending{std::to_string(group)};
    while (!pending.empty()) {
        const std::string pid = std::move(pending.back());
        pending.pop_back();
        if (stoppedMemberOf(pid, group)) return true;
        if (!childrenOf(pid, pending)) return anyStoppedInAll(group);
    }
    return false;
}

}  // namespace msdos
