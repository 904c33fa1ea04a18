/*
 * Keeps a host root for each mapped DOS drive, with upperDrive(letter) as the key in every store
 * and lookup.
 */
#include "msdos/drive_table.h"

#include "msdos/dos_path.h"

namespace msdos {

DriveTable DriveTable::shipped() {
    DriveTable t;
    t.map('C', "/");
    return t;
}

void DriveTable::map(char letter, std::string hostRoot) { roots_[upperDrive(letter)] = std::move(hostRoot); }

bool DriveTable::has(char letter) const { return roots_.count(upperDrive(letter)) != 0; }

// Throws std::out_of_range for a letter not mapped, so has() comes first.
const std::string& DriveTable::hostRoot(char letter) const { return roots_.at(upperDrive(letter)); }

std::vector<char> DriveTable::letters() const {
    std::vector<char> out;
    for (const auto& [letter, root] : roots_) out.push_back(letter);
    return out;
}

}  // namespace msdos
