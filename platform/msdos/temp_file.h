#pragma once
// A temporary host file with given contents, removed when it goes out of scope.
#include <string>
#include <string_view>
#include <vector>

namespace msdos {

class TempFile {
public:
    // Made in the first of dirs that can hold it; path() is empty when none could.
    TempFile(const std::vector<std::string>& dirs, std::string_view prefix, std::string_view contents);
    ~TempFile();
    TempFile(const TempFile&) = delete;
    TempFile& operator=(const TempFile&) = delete;

    const std::string& path() const { return path_; }

private:
    bool makeIn(const std::string& dir, std::string_view prefix, std::string_view contents);

    std::string path_;
};

// Where a temporary file may go, in the order to try: $TMPDIR, then $XDG_RUNTIME_DIR, then the
// system's /tmp, /var/tmp and /dev/shm, since any one of them may be missing, full or read-only.
std::vector<std::string> temporaryDirs();

}  // namespace msdos
