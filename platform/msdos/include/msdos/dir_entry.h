#pragma once
// One entry of a DOS directory listing.
#include <cstdint>
#include <string>
#include <string_view>

namespace msdos {

enum Attr : std::uint8_t {
    kAttrReadOnly = 0x01,
    kAttrHidden = 0x02,   // the host name starts with "."
    kAttrSystem = 0x04,   // not a regular file (after following a symlink), and not a directory
    kAttrDirectory = 0x10,
    kAttrArchive = 0x20,  // every regular file
};

struct DirEntry {
    std::string name;      // CP850: the host name converted, or its stable alias
    std::string hostName;  // the bytes on the host
    std::uint8_t attrs = 0;
    bool isDirectory() const { return attrs & kAttrDirectory; }
};

// An entry as DosView::read lends it: the names are valid during the read only.
struct DirEntryView {
    std::string_view name;
    std::string_view hostName;
    std::uint8_t attrs = 0;
    bool isDirectory() const { return attrs & kAttrDirectory; }
};

}  // namespace msdos
