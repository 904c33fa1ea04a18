#include "stopped_group.h"

#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "msdos/unique_fd.h"

namespace msdos {

namespace {

// /proc/<pid>/stat: "pid (name) state ppid pgrp ...": the name may hold anything, ")" too, so
// the fields are counted from its last ")".
bool stoppedMemberOf(const char* pid, pid_t group) {
    const UniqueFd fd(open(("/proc/" + std::string(pid) + "/stat").c_str(), O_RDONLY | O_CLOEXEC));
    if (!fd) return false;  // it has just ended
    char buf[512];
    const ssize_t n = read(fd.get(), buf, sizeof buf - 1);
    if (n <= 0) return false;
    buf[n] = '\0';
    const char* close = std::strrchr(buf, ')');
    if (close == nullptr || close[1] != ' ' || close[2] == '\0') return false;
    const char state = close[2];
    char* end = nullptr;
    std::strtol(close + 3, &end, 10);  // the parent
    return state == 'T' && std::strtol(end, nullptr, 10) == group;
}

bool isNumber(const char* name) {
    if (*name == '\0') return false;
    for (; *name; ++name)
        if (*name < '0' || *name > '9') return false;
    return true;
}

}  // namespace

bool anyStoppedIn(pid_t group) {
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

}  // namespace msdos
