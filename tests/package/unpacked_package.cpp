/*
 * Works out where the built .deb lies, from the build directory and the architecture dpkg reports,
 * and unpacks it into a fresh temporary directory that lives as long as its UnpackedPackage.
 * Commands whose text is needed go through output(), which drops their exit status; the unpacking
 * goes through system(), whose status becomes unpacked(). So a failed dpkg -x does not throw, and
 * a test must check unpacked() before it reads below root().
 */
#include "unpacked_package.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <stdexcept>

namespace qvtest {

namespace fs = std::filesystem;

fs::path buildDir() {
    const char* dir = std::getenv("QV_BUILD_DIR");
    return dir ? fs::path(dir) : fs::current_path();
}

std::string output(const std::string& command) {
    std::unique_ptr<FILE, decltype(&pclose)> pipe(popen(command.c_str(), "r"), &pclose);
    std::string out;
    char buf[4096];
    while (pipe && std::fgets(buf, sizeof buf, pipe.get())) out += buf;
    return out;
}

std::string trimmed(std::string text) {
    while (!text.empty() && (text.back() == '\n' || text.back() == ' ')) text.pop_back();
    return text;
}

std::string quoted(const fs::path& path) { return "'" + path.string() + "'"; }

std::string architecture() { return trimmed(output("dpkg --print-architecture")); }

// The package as scripts/package names it, in the build's package/ tree.
fs::path package() { return buildDir() / "package" / ("quorvane_1.40-1_" + architecture() + ".deb"); }

UnpackedPackage::UnpackedPackage() {
    std::string name = (fs::temp_directory_path() / "qv-deb-XXXXXX").string();
    // mkdtemp writes the chosen name over the X's in this very buffer, so name is the directory's
    // path only after the call.
    if (!mkdtemp(name.data())) throw std::runtime_error("no temporary directory");
    dir_ = name;
    // mkdtemp makes the directory 0700; this widens it to 0755.
    fs::permissions(dir_, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                              fs::perms::others_read | fs::perms::others_exec);
    unpacked_ = std::system(("dpkg -x " + quoted(package()) + " " + quoted(root())).c_str()) == 0;
}

UnpackedPackage::~UnpackedPackage() {
    std::error_code ignored;
    fs::remove_all(dir_, ignored);
}

}  // namespace qvtest
