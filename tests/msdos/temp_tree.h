#pragma once
// A temporary directory for one test, removed afterwards, and a DOS view on it; the process's
// working directory is put back as it was, since the DOS view moves it.
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <string_view>

#include "msdos/dos_view.h"

namespace msdostest {

namespace fs = std::filesystem;

class TempTree {
public:
    explicit TempTree(const char* base = "/tmp")
        : oldCwd_(fs::current_path()), root_(madeRoot(base)), view_(table()) {}
    ~TempTree() {
        std::error_code ec;
        fs::current_path(oldCwd_, ec);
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

    // The tree's DOS view: C: on the tree until makeView gives it a table of its own (C: on
    // this tree, and whatever else the table holds). A fresh view takes the place of the old
    // one, so what holds the view sees the new one.
    msdos::DosView& makeView(msdos::DriveTable table) {
        view_ = msdos::DosView(std::move(table));
        return view_;
    }
    msdos::DosView& view() { return view_; }
    msdos::DriveTable table() const {
        msdos::DriveTable t;
        t.map('C', root_.string());
        return t;
    }

private:
    static fs::path madeRoot(const char* base) {
        std::string name = std::string(base) + "/qv-msdos-XXXXXX";
        if (!mkdtemp(name.data())) throw std::runtime_error("cannot make a temporary directory");
        return name;
    }
    fs::path oldCwd_;
    fs::path root_;
    msdos::DosView view_;
};

}  // namespace msdostest
