#include "JUKEBOX/entry_finder.h"

#include "GLOBAL/global.h"
#include "msdos/atomic_file.h"

namespace qv {

const EntryFinder::Dir& EntryFinder::dir(const std::string& hostDir) {
    auto [it, made] = dirs_.try_emplace(hostDir);
    if (!made) return it->second;
    Dir& d = it->second;
    const std::optional<std::string> dosPath = dos_.toDos(hostDir);
    if (!dosPath || msdos::onKernelFiles(hostDir)) return d;
    dos_.read(*dosPath, msdos::ListDetail::NoReadOnly, [&](const msdos::DirListing& entries) {
        d.dosPath = *dosPath;
        d.dosNames.reserve(entries.size());
        for (std::size_t i = 0; i < entries.size(); ++i) {
            const msdos::DirEntryView e = entries[i];
            if (e.attrs & msdos::kAttrArchive) d.dosNames.emplace(std::string(e.hostName), std::string(e.name));
        }
    });
    return d;
}

std::optional<JBoxEntry> EntryFinder::operator()(const std::string& hostPath) {
    const std::size_t slash = hostPath.rfind('/');
    if (slash == std::string::npos || hostPath.find('\0') != std::string::npos) return std::nullopt;
    const Dir& d = dir(slash == 0 ? "/" : hostPath.substr(0, slash));
    const auto name = d.dosNames.find(hostPath.substr(slash + 1));
    if (d.dosPath.empty() || name == d.dosNames.end()) return std::nullopt;
    return JBoxEntry{name->second, d.dosPath, hostPath};
}

}  // namespace qv
