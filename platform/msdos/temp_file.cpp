/*
 * Tries each directory in turn until one takes the whole contents, and the destructor removes the
 * file again. path_ is set only after the last byte is written, so an empty path_ means there is
 * no file to remove.
 */
#include "temp_file.h"

#include <unistd.h>

#include <cstdlib>

#include "msdos/unique_fd.h"

namespace msdos {

TempFile::TempFile(const std::vector<std::string>& dirs, std::string_view prefix, std::string_view contents) {
    for (const auto& dir : dirs)
        if (makeIn(dir, prefix, contents)) return;
}

bool TempFile::makeIn(const std::string& dir, std::string_view prefix, std::string_view contents) {
    std::string name = dir + "/" + std::string(prefix) + "XXXXXX";
    // mkstemp replaces the six X's in name itself, so from here on name is the real path, which
    // the unlink below and path_ rely on.
    UniqueFd fd(mkstemp(name.data()));
    if (!fd) return false;
    std::size_t done = 0;
    while (done < contents.size()) {
        ssize_t n = ::write(fd.get(), contents.data() + done, contents.size() - done);
        if (n <= 0) {  // a full disk: the next place may have room
            unlink(name.c_str());
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    path_ = name;
    return true;
}

TempFile::~TempFile() {
    if (!path_.empty()) unlink(path_.c_str());
}

std::vector<std::string> temporaryDirs() {
    std::vector<std::string> dirs;
    // A variable set to an empty string counts as unset.
    for (const char* name : {"TMPDIR", "XDG_RUNTIME_DIR"})
        if (const char* dir = std::getenv(name); dir && *dir) dirs.emplace_back(dir);
    for (const char* dir : {"/tmp", "/var/tmp", "/dev/shm"}) dirs.emplace_back(dir);
    return dirs;
}

}  // namespace msdos
