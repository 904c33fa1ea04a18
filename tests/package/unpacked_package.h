#pragma once
// The Debian package that scripts/package builds into the build's package/ tree, and a
// temporary root it is unpacked into with dpkg -x, as a system install lays it out.
#include <filesystem>
#include <string>

namespace qvtest {

std::filesystem::path buildDir();
// Standard output of a shell command.
std::string output(const std::string& command);
std::string trimmed(std::string text);
std::string quoted(const std::filesystem::path& path);
std::string architecture();
std::filesystem::path package();

// A temporary directory that everyone may enter, with the package unpacked in root/.
class UnpackedPackage {
public:
    UnpackedPackage();
    ~UnpackedPackage();
    UnpackedPackage(const UnpackedPackage&) = delete;
    UnpackedPackage& operator=(const UnpackedPackage&) = delete;

    bool unpacked() const { return unpacked_; }
    const std::filesystem::path& dir() const { return dir_; }
    std::filesystem::path root() const { return dir_ / "root"; }

private:
    std::filesystem::path dir_;
    bool unpacked_ = false;
};

}  // namespace qvtest
