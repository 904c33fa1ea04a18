/*
 * Takes DOS and host paths apart and puts them together as text alone, without asking the file
 * system. A full DOS path is held as a drive letter and a list of parts: splitFullPath fills it
 * through applyPath, and joinFullPath turns it back into text.
 */
#include "msdos/dos_path.h"

namespace msdos {

char upperDrive(char letter) { return letter >= 'a' && letter <= 'z' ? static_cast<char>(letter - 'a' + 'A') : letter; }

// Returns 0 when no colon follows the first character. That character is not checked to be a
// letter, so "1:" gives '1'.
char pathDrive(std::string_view dosPath) {
    if (dosPath.size() < 2 || dosPath[1] != ':') return 0;
    return upperDrive(dosPath[0]);
}

void applyPath(std::vector<std::string>& parts, std::string_view path) {
    if (!path.empty() && (path[0] == '\\' || path[0] == '/')) parts.clear();
    std::size_t start = 0;
    while (start <= path.size()) {
        std::size_t end = path.find_first_of("\\/", start);
        if (end == std::string_view::npos) end = path.size();
        std::string_view part = path.substr(start, end - start);
        if (part == "..") {
            // At the root, ".." has nothing to remove and is ignored. From A, B the path "..\C"
            // gives A, C.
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

namespace {

std::string middleCut(std::string_view text, std::size_t width) {
    if (text.size() <= width) return std::string(text);
    if (width <= 3) return std::string(text.substr(0, width));
    // The dots take three places: width 10 leaves a head of 4 and a tail of 3.
    const std::size_t head = (width - 2) / 2, tail = width - 3 - head;
    return std::string(text.substr(0, head)) + "..." + std::string(text.substr(text.size() - tail));
}

}  // namespace

std::string shortenedPath(std::string_view path, std::size_t width) {
    if (path.size() <= width) return std::string(path);
    const std::size_t slash = path.rfind('\\');
    const std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
    const std::string_view dir = path.substr(0, path.size() - name.size());
    const std::size_t rootEnd = dir.find('\\');
    const std::string_view root = rootEnd == std::string_view::npos ? dir : dir.substr(0, rootEnd + 1);
    const std::string_view rest = dir.substr(root.size());
    constexpr std::string_view kGap = "...\\";
    if (root.size() + kGap.size() + name.size() > width) return middleCut(name.empty() ? path : name, width);
    // Drops leading directories until the rest fits: at width 18, C:\GAMES\DOOM\WADS\A.WAD becomes
    // C:\...\WADS\A.WAD, 17 characters. The loop ends because rest is empty or ends in a
    // backslash, and the test above made sure that root, gap and name fit without it.
    std::size_t from = 0;
    while (root.size() + kGap.size() + (rest.size() - from) + name.size() > width) from = rest.find('\\', from) + 1;
    return std::string(root) + std::string(kGap) + std::string(rest.substr(from)) + std::string(name);
}

std::string lastPart(std::string_view dosPath) {
    const std::size_t slash = dosPath.find_last_of("\\:");
    return std::string(slash == std::string_view::npos ? dosPath : dosPath.substr(slash + 1));
}

std::string hostJoin(const std::string& dir, std::string_view name) {
    // An empty name returns dir with no slash added.
    if (name.empty() || dir.empty()) return dir + std::string(name);
    std::string out = dir;
    if (out.back() != '/') out += '/';
    out += name;
    return out;
}

}  // namespace msdos
