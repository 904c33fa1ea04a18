/*
 * Keeps the host directory behind each drive letter; letters are folded to upper case when stored
 * and when looked up, so 'c' finds 'C'.
 */
#include "msdos/drive_table.h"

#include <cctype>

namespace msdos {

namespace {

// The unsigned cast keeps bytes from 0x80 up valid for toupper.
char upper(char letter) { return static_cast<char>(std::toupper(static_cast<unsigned char>(letter))); }

}  // namespace

DriveTable DriveTable::shipped() {
    DriveTable t;
    t.map('C', "/");
    return t;
}

void DriveTable::map(char letter, std::string hostRoot) { roots_[upper(letter)] = std::move(hostRoot); }

bool DriveTable::has(char letter) const { return roots_.count(upper(letter)) != 0; }

// Throws std::out_of_range for an unmapped letter; has() tells beforehand.
const std::string& DriveTable::hostRoot(char letter) const { return roots_.at(upper(letter)); }

std::vector<char> DriveTable::letters() const {
    std::vector<char> out;
    for (const auto& [letter, root] : roots_) out.push_back(letter);
    return out;
}

}  // namespace msdos
