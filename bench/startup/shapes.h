#pragma once
// The shapes of directory the start-up benchmark lists: plain module names, names of 200 bytes,
// names that need an alias (invalid UTF-8, characters code page 850 lacks) and subdirectories.
// Entry i is named "SONG" (or "DIR") and i in seven digits, so the first in every list's order is
// entry 0 and the first screen shows entries 0 onwards.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace bench {

enum class Shape { Plain, Long, Alias, Subdirs };

constexpr Shape kShapes[] = {Shape::Plain, Shape::Long, Shape::Alias, Shape::Subdirs};

inline const char* shapeName(Shape s) {
    switch (s) {
        case Shape::Plain: return "plain";
        case Shape::Long: return "long";
        case Shape::Alias: return "alias";
        case Shape::Subdirs: return "subdirs";
    }
    return "?";
}

constexpr std::size_t kLongName = 200;

// Entry i's name up to its number.
inline std::string numbered(Shape s, int i) {
    char text[16];
    std::snprintf(text, sizeof text, "%s%07d", s == Shape::Subdirs ? "DIR" : "SONG", i);
    return text;
}

// The start every program shows of entry i's name: the digits are shown as they are in the plain
// and subdirectory shapes; names of 200 bytes, and aliases (their DOS names are longer than the
// list), are shown with their middle cut, keeping ten characters of their start (so entries 0 to
// 9 look alike there, and a start-up looks for entry 0's).
inline std::string shownStart(Shape s, int i) {
    const std::string start = numbered(s, i);
    return s == Shape::Long || s == Shape::Alias ? start.substr(0, 10) : start;
}

inline std::string entryName(Shape s, int i) {
    const std::string start = numbered(s, i);
    switch (s) {
        case Shape::Plain: return start + ".MOD";
        case Shape::Long: return start + std::string(kLongName - start.size() - 4, 'x') + ".MOD";
        case Shape::Alias: return start + (i % 2 ? "\xff" : "\xe6\x9b\xb2") + ".MOD";  // a lone byte; U+66F2
        case Shape::Subdirs: return start;
    }
    return start;
}

inline void makeShape(const std::filesystem::path& dir, Shape s, int count) {
    std::filesystem::create_directories(dir);
    const int dirFd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd < 0) throw std::runtime_error("cannot open " + dir.string());
    for (int i = 0; i < count; ++i) {
        const std::string name = entryName(s, i);
        if (s == Shape::Subdirs) {
            if (::mkdirat(dirFd, name.c_str(), 0755) != 0) throw std::runtime_error("cannot make " + name);
            continue;
        }
        // One byte each: nnn hands an empty file to no opener, so it could not play one.
        const int fd = ::openat(dirFd, name.c_str(), O_CREAT | O_WRONLY | O_CLOEXEC, 0644);
        if (fd < 0 || ::write(fd, "\n", 1) != 1) throw std::runtime_error("cannot create " + name);
        ::close(fd);
    }
    ::close(dirFd);
}

}  // namespace bench
