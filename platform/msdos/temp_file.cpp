#include "temp_file.h"

#include <unistd.h>

#include <cstdlib>

#include "msdos/unique_fd.h"

namespace msdos {

TempFile::TempFile(std::string_view prefix, std::string_view contents) {
    const char* dir = std::getenv("TMPDIR");
    std::string name = std::string(dir && *dir ? dir : "/tmp") + "/" + std::string(prefix) + "XXXXXX";
    UniqueFd fd(mkstemp(name.data()));
    if (!fd) return;
    path_ = name;
    std::size_t done = 0;
    while (done < contents.size()) {
        ssize_t n = ::write(fd.get(), contents.data() + done, contents.size() - done);
        if (n <= 0) {
            unlink(path_.c_str());
            path_.clear();
            return;
        }
        done += static_cast<std::size_t>(n);
    }
}

TempFile::~TempFile() {
    if (!path_.empty()) unlink(path_.c_str());
}

}  // namespace msdos
