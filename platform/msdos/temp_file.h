#pragma once
// A temporary host file with given contents, removed when it goes out of scope.
#include <string>
#include <string_view>

namespace msdos {

class TempFile {
public:
    // Made in $TMPDIR (else /tmp); path() is empty when it could not be made.
    TempFile(std::string_view prefix, std::string_view contents);
    ~TempFile();
    TempFile(const TempFile&) = delete;
    TempFile& operator=(const TempFile&) = delete;

    const std::string& path() const { return path_; }

private:
    std::string path_;
};

}  // namespace msdos
