/*
 * Splits a host path at its last slash and looks the name up in a listing of its directory. Each
 * listing is made on first request and kept as long as the finder, so files added later go
 * unnoticed.
 */
#include "JUKEBOX/entry_finder.h"

#include "GLOBAL/state.h"
#include "msdos/named_files.h"

namespace qv {

const EntryFinder::Dir& EntryFinder::dir(std::string_view hostDir) {
    if (last_ && hostDir == lastDir_) return *last_;
    lastDir_ = hostDir;
    // A rehash leaves unordered_map's elements in place, so last_ stays valid as directories are
    // added. One that cannot be listed stays cached with an empty dosPath.
    auto [it, made] = dirs_.try_emplace(lastDir_);
    last_ = &it->second;
    if (!made) return it->second;
    Dir& d = it->second;
    const std::optional<std::string> dosPath = dos_.toDos(lastDir_);
    if (!dosPath || msdos::onKernelFiles(lastDir_)) return d;
    dos_.read(*dosPath, msdos::ListDetail::NoReadOnly, [&](const msdos::DirListing& entries) {
        d.dosPath = *dosPath;
        d.names = entries.names();
        d.files.reserve(entries.size());
        for (std::uint32_t i = 0; i < entries.size(); ++i)
            if (entries[i].attrs & msdos::kAttrArchive) d.files.emplace(d.names.hostName(i), i);
    });
    return d;
}

std::optional<JBoxEntry> EntryFinder::operator()(std::string hostPath) {
    const std::size_t slash = hostPath.rfind('/');
    if (slash == std::string::npos || hostPath.find('\0') != std::string::npos) return std::nullopt;
    // For "/a.mod" the slash is at 0, and the directory is "/", not "".
    const Dir& d = dir(slash == 0 ? std::string_view("/") : std::string_view(hostPath).substr(0, slash));
    const auto file = d.files.find(std::string_view(hostPath).substr(slash + 1));
    if (d.dosPath.empty() || file == d.files.end()) return std::nullopt;
    return JBoxEntry{std::string(d.names[file->second]), d.dosPath, std::move(hostPath)};
}

}  // namespace qv
