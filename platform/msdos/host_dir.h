#pragma once
// Reading a host directory as it is, one getdents64 pass: names and d_type, no stat.
#include <string>
#include <vector>

namespace msdos {

struct HostEntry {
    std::string hostName;
    std::string dosName;     // dosNameOf(hostName)
    unsigned char type = 0;  // d_type: DT_REG, DT_DIR, DT_LNK, DT_UNKNOWN, ...
};

// The entries of the open directory fd ("." and ".." left out). Returns 0 or an errno.
int readHostDir(int dirFd, std::vector<HostEntry>& out);

}  // namespace msdos
