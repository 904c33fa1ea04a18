#include "msdos/dos_path.h"

#include <cctype>

namespace msdos {

char pathDrive(std::string_view dosPath) {
    if (dosPath.size() < 2 || dosPath[1] != ':') return 0;
    return static_cast<char>(std::toupper(static_cast<unsigned char>(dosPath[0])));
}

void applyPath(std::vector<std::string>& parts, std::string_view path) {
    if (!path.empty() && (path[0] == '\\' || path[0] == '/')) parts.clear();
    std::size_t start = 0;
    while (start <= path.size()) {
        std::size_t end = path.find_first_of("\\/", start);
        if (end == std::string_view::npos) end = path.size();
        std::string_view part = path.substr(start, end - start);
        if (part == "..") {
            if (!parts.empty()) parts.pop_back();
        } else if (!part.empty() && part != ".") {
            parts.emplace_back(part);
        }
        start = end + 1;
    }
}

DosPathParts splitFullPath(std::string_view full) {
    DosPathParts p;
    p.drive = pathDrive(full);
    applyPath(p.parts, full.substr(p.drive ? 2 : 0));
    return p;
}

std::string joinFullPath(char drive, const std::vector<std::string>& parts) {
    std::string out{drive, ':'};
    if (parts.empty()) return out + '\\';
    for (const auto& part : parts) out += '\\' + part;
    return out;
}

std::string hostJoin(const std::string& dir, std::string_view name) {
    if (name.empty()) return dir;
    std::string out = dir;
    if (out.empty() || out.back() != '/') out += '/';
    out += name;
    return out;
}

}  // namespace msdos
