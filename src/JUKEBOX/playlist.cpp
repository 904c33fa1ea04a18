#include "JUKEBOX/playlist.h"

#include <cerrno>

#include "JUKEBOX/entry_finder.h"
#include "msdos/named_files.h"
#include "msdos/whole_file.h"
#include "msdos/cp850.h"
#include "msdos/dos_path.h"

namespace qv {

namespace {

// No list of ten thousand entries comes near this; a larger file is not a playlist.
constexpr std::size_t kMaxPlaylistBytes = 32u << 20;

bool EndsWithIgnoringCase(std::string_view name, std::string_view tail) {
    return name.size() >= tail.size() && msdos::equalIgnoringCase(name.substr(name.size() - tail.size()), tail);
}

// Whether a path is already as LexicallyNormal makes it: absolute, no empty, "." or ".." part.
bool IsNormal(std::string_view path) {
    return path.size() > 1 && path.front() == '/' && path.back() != '/' && path.find("//") == std::string_view::npos &&
           path.find("/./") == std::string_view::npos && path.find("/../") == std::string_view::npos &&
           !path.ends_with("/.") && !path.ends_with("/..");
}

// "/a/b/../c/./d" as "/a/c/d": the path the DOS view can show, without asking the host.
std::string LexicallyNormal(std::string_view path) {
    std::vector<std::string_view> parts;
    while (!path.empty()) {
        const std::size_t slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
        if (part.empty() || part == ".") continue;
        if (part == "..") {
            if (!parts.empty()) parts.pop_back();
        } else {
            parts.push_back(part);
        }
    }
    std::string out;
    for (std::string_view part : parts) out.append("/").append(part);
    return out.empty() ? "/" : out;
}

// The file a line of the list names, or "" for a line that names none.
std::string_view NamedFile(std::string_view line, bool pls) {
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (pls) {
        if (line.size() < 5 || !msdos::equalIgnoringCase(line.substr(0, 4), "FILE")) return {};
        const std::size_t eq = line.find('=');
        if (eq == std::string_view::npos) return {};
        line = line.substr(eq + 1);
    } else if (!line.empty() && line.front() == '#') {
        return {};
    }
    return line;
}

void Take(EntryFinder& find, std::string_view named, const std::string& hostDir, PlaylistEntries& out) {
    if (out.entries.size() == kMaxQueued) {
        out.more = true;
        return;
    }
    std::string path = IsNormal(named) ? std::string(named)
                                       : LexicallyNormal(named.front() == '/' ? std::string(named) : hostDir + "/" + std::string(named));
    if (std::optional<JBoxEntry> entry = find(std::move(path))) {
        out.entries.push_back(std::move(*entry));
        return;
    }
    if (out.skipped++ == 0) out.firstSkipped = std::string(named);
}

}  // namespace

bool IsPlaylistName(std::string_view name) {
    return EndsWithIgnoringCase(name, ".M3U") || EndsWithIgnoringCase(name, ".M3U8") ||
           EndsWithIgnoringCase(name, ".PLS");
}

PlaylistEntries PlaylistFromText(const msdos::DosView& dos, std::string_view text, const std::string& hostDir,
                                 bool pls) {
    PlaylistEntries out;
    EntryFinder find(dos);
    while (!text.empty() && !out.more) {
        const std::size_t end = text.find('\n');
        const std::string_view named = NamedFile(text.substr(0, end), pls);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        if (!named.empty()) Take(find, named, hostDir, out);
    }
    return out;
}

PlaylistEntries ReadPlaylist(const msdos::DosView& dos, const std::string& hostPath) {
    const auto text = msdos::readWholeFile(hostPath, kMaxPlaylistBytes);
    if (!text) {
        PlaylistEntries failed;
        failed.error = text.error().err == EFBIG ? "the list is too large" : text.error().reason;
        return failed;
    }
    const std::size_t slash = hostPath.rfind('/');
    const std::string dir = slash == 0 || slash == std::string::npos ? "/" : hostPath.substr(0, slash);
    return PlaylistFromText(dos, *text, dir, EndsWithIgnoringCase(hostPath, ".PLS"));
}

// A name that holds a line break cannot stand on a line of its own: such an entry is left out.
std::string QueueAsM3u(const std::vector<JBoxEntry>& entries) {
    std::string out = "#EXTM3U\n";
    for (const JBoxEntry& e : entries) {
        if (e.hostPath.find_first_of("\r\n") != std::string::npos) continue;
        out.append("#EXTINF:-1,").append(msdos::cp850ToHostText(e.fileName)).append("\n");
        out.append(e.hostPath).append("\n");
    }
    return out;
}

}  // namespace qv
