#pragma once
// A temporary directory for one test, removed afterwards; the process's working directory and
// the installed DOS view are put back as they were, since the DOS view moves the former.
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "msdos/dos_view.h"

namespace msdostest {

namespace fs = std::filesystem;

class TempTree {
public:
    explicit TempTree(const char* base = "/tmp") : oldCwd_(fs::current_path()) {
        std::string name = std::string(base) + "/qv-msdos-XXXXXX";
        if (!mkdtemp(name.data())) throw std::runtime_error("cannot make a temporary directory");
        root_ = name;
    }
    ~TempTree() {
        std::error_code ec;
        fs::current_path(oldCwd_, ec);
        msdos::installDos(std::make_unique<msdos::DosView>(msdos::DriveTable::shipped()));
        for (auto& p : fs::recursive_directory_iterator(root_, ec)) chmod(p.path().c_str(), 0755);
        fs::remove_all(root_, ec);
    }
    TempTree(const TempTree&) = delete;
    TempTree& operator=(const TempTree&) = delete;

    const fs::path& root() const { return root_; }
    fs::path path(std::string_view rel) const { return root_ / rel; }

    fs::path mkdir(std::string_view rel) const {
        fs::create_directories(path(rel));
        return path(rel);
    }
    fs::path touch(std::string_view rel, std::string_view content = "") const {
        fs::create_directories(path(rel).parent_path());
        std::ofstream(path(rel), std::ios::binary) << content;
        return path(rel);
    }
    bool exists(std::string_view rel) const { return fs::exists(fs::symlink_status(path(rel))); }
    std::string read(std::string_view rel) const {
        std::ifstream in(path(rel), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    // Installs a DOS view with C: on this tree (and whatever else the table holds).
    msdos::DosView& installView(msdos::DriveTable table) const {
        msdos::installDos(std::make_unique<msdos::DosView>(std::move(table)));
        return msdos::dos();
    }
    msdos::DriveTable table() const {
        msdos::DriveTable t;
        t.map('C', root_.string());
        return t;
    }

private:
    fs::path oldCwd_;
    fs::path root_;
};

}  // namespace msdostest
