#pragma once
// Which DOS drive letter stands for which host directory. A value: tests build their own.
#include <map>
#include <string>
#include <vector>

namespace msdos {

class DriveTable {
public:
    // The shipped program: C: is the host root "/".
    static DriveTable shipped();

    // Maps a letter (either case) to a host directory. A directory that does not exist makes the
    // drive "not ready"; a letter without a mapping is an invalid drive.
    void map(char letter, std::string hostRoot);

    bool has(char letter) const;
    const std::string& hostRoot(char letter) const;  // precondition: has(letter)
    std::vector<char> letters() const;                // upper case, in order

private:
    std::map<char, std::string> roots_;
};

}  // namespace msdos
