#pragma once
// The text of DOS paths: a drive letter, a colon and backslash-separated components.
#include <string>
#include <string_view>
#include <vector>

namespace msdos {

struct DosPathParts {
    char drive = 0;                  // upper case
    std::vector<std::string> parts;  // components below the root
};

// A drive letter in the upper case drives are known by ("c" is C); any other character as it is.
char upperDrive(char letter);

// The drive letter a path names ("c:x" names C), or 0 when it names none.
char pathDrive(std::string_view dosPath);

// Applies a path without its drive prefix to a starting directory: a leading "\" (or "/")
// starts from the root; "." is dropped, ".." climbs (never above the root).
void applyPath(std::vector<std::string>& parts, std::string_view path);

// "C:\A\B" to its parts and back; the root is "C:\".
DosPathParts splitFullPath(std::string_view full);
std::string joinFullPath(char drive, const std::vector<std::string>& parts);

// The last component of a path, after its last "\" or drive colon ("C:\A\B" gives "B", "A:X"
// gives "X"); a root has none, so "C:\" gives "".
std::string lastPart(std::string_view dosPath);

// A DOS path for a place width characters wide: whole when it fits; else its root, "...\" and as
// many of its last directories as fit before its last component, which stays whole, so that
// paths in one deep directory still tell their files apart ("C:\...\Album\01_first.mod"). A
// last component too wide even alone is cut in its middle ("01_fi...mod").
std::string shortenedPath(std::string_view path, std::size_t width);

// Host path text: a directory and a name below it ("/" + "x" is "/x", "/a" + "x" is "/a/x"). No
// directory ("") leaves the name as it is, relative, and no name leaves the directory.
std::string hostJoin(const std::string& dir, std::string_view name);

}  // namespace msdos
