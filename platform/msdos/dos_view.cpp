#include "msdos/dos_view.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <map>

#include "msdos/dir_cache.h"
#include "dir_lookup.h"
#include "msdos/cp850.h"
#include "msdos/dos_error.h"
#include "msdos/dos_path.h"
#include "msdos/host_ops.h"
#include "msdos/name_order.h"
#include "msdos/natural_order.h"
#include "msdos/unique_fd.h"

namespace msdos {

namespace {

int openDir(const std::string& host) { return hostOps().openDirectory(host.c_str()); }

DirStamp stampOf(const struct stat& st) {
    return {static_cast<std::uint64_t>(st.st_dev), static_cast<std::uint64_t>(st.st_ino), st.st_mtim.tv_sec,
            st.st_mtim.tv_nsec, st.st_ctim.tv_sec, st.st_ctim.tv_nsec};
}

// What the cache compares of a directory's stat.
struct stat statOf(const DirStamp& d) {
    struct stat st {};
    st.st_dev = static_cast<dev_t>(d.dev);
    st.st_ino = static_cast<ino_t>(d.ino);
    st.st_mtim = {static_cast<time_t>(d.mtimeSec), static_cast<long>(d.mtimeNsec)};
    st.st_ctim = {static_cast<time_t>(d.ctimeSec), static_cast<long>(d.ctimeNsec)};
    return st;
}

// Only links, entries of unknown type and, for a full listing, regular files (for the read-only
// flag) cost a stat; the others are taken on every listing of a large directory.
bool takesStat(unsigned char type, ListDetail detail) {
    return type == DT_LNK || type == DT_UNKNOWN || (type == DT_REG && detail == ListDetail::Full);
}

// The DOS attributes of one entry; nothing is cleared for a stat that is not made.
std::uint8_t attrsOf(int dirFd, const HostListing::Entry& e, ListDetail detail) {
    std::uint8_t attrs = e.hostName[0] == '.' ? std::uint8_t{kAttrHidden} : std::uint8_t{0};
    unsigned char type = e.type;
    mode_t mode = 0;
    if (takesStat(type, detail)) {
        struct stat st;
        mode = fstatat(dirFd, e.hostName.data(), &st, 0) == 0 ? st.st_mode : 0;
        type = typeOfMode(mode);
    }
    if (type == DT_DIR) return attrs | kAttrDirectory;
    if (type != DT_REG) return attrs | kAttrSystem;
    attrs |= kAttrArchive;
    if (detail == ListDetail::Full && (mode & 0222) == 0) attrs |= kAttrReadOnly;
    return attrs;
}

// The path below root, when path is root or lies under it.
std::optional<std::string> below(const std::string& path, std::string root) {
    while (root.size() > 1 && root.back() == '/') root.pop_back();
    if (root == "/") return path.substr(1);
    if (path == root) return std::string();
    if (path.size() > root.size() && path.compare(0, root.size(), root) == 0 && path[root.size()] == '/')
        return path.substr(root.size() + 1);
    return std::nullopt;
}

}  // namespace

std::string HostPath::host() const { return hostJoin(dir, name); }

struct DosView::State {
    DriveTable drives;
    char current = 'C';
    std::map<char, std::string> dirs;  // full DOS paths, for the drives that left their root
    DirCache cache;
    DirLookup lookup{cache};  // holds the cache by reference, so a state is never copied
    // The walks of the look that is open (see DosView::Look): a few paths, so a vector.
    struct Walked {
        std::string fullPath;
        bool shown;
        std::optional<bool> lastIsDir;  // when the walk was asked it
        HostPath path;
    };
    int looks = 0;
    std::vector<Walked> walked;

    State() = default;
    State(const State&) = delete;
    State& operator=(const State&) = delete;

    // Goes down into the directory a look-up found (kPathNotFound when it is none). Where the
    // listing alone answered and the entry cannot be reached, the error is the one the name as
    // typed meets, as when that name is looked at first.
    DosError enter(StattedDir& here, const FoundEntry& found, std::string_view dosName) const {
        std::string next = hostJoin(here.host, found.entry.hostName);
        if (found.dirStat) {
            here = StattedDir{std::move(next), found.dirStat};
            return kOk;
        }
        StattedDir into;
        if (statDir(next, into)) {
            here = std::move(into);
            return kOk;
        }
        const int typed = found.byListingAlone ? lookup.typedError(here.host, dosName) : 0;
        return typed ? dosErrorFromErrno(typed, false) : kPathNotFound;
    }

    // A host path below a drive's root, as the DOS path that shows it.
    std::string hostToDosParts(char drive, const std::string& root, const std::string& rest) const {
        std::vector<std::string> parts;
        std::string dir = root;
        for (std::size_t start = 0; start < rest.size();) {
            std::size_t end = std::min(rest.find('/', start), rest.size());
            if (end > start) {
                const std::string_view name = std::string_view(rest).substr(start, end - start);
                parts.push_back(lookup.dosNameIn(dir, name));
                dir = hostJoin(dir, name);
            }
            start = end + 1;
        }
        return joinFullPath(drive, parts);
    }
};

DosView::DosView(DriveTable drives) : s_(std::make_unique<State>()) {
    s_->drives = std::move(drives);
    auto letters = s_->drives.letters();
    if (!letters.empty() && !s_->drives.has('C')) s_->current = letters.front();
    std::error_code ec;
    auto cwd = std::filesystem::current_path(ec);
    if (auto here = ec ? std::nullopt : toDos(cwd.string())) {
        s_->current = (*here)[0];
        s_->dirs[s_->current] = *here;
    }
}

DosView::~DosView() = default;
DosView::DosView(DosView&&) noexcept = default;
DosView& DosView::operator=(DosView&&) noexcept = default;

const DriveTable& DosView::drives() const { return s_->drives; }

char DosView::currentDrive() const { return s_->current; }

DosError DosView::setCurrentDrive(char letter) {
    letter = upperDrive(letter);
    if (DosError status = driveStatus(letter)) return status;
    auto host = toHost(currentDir(letter));
    if (!host || chdir(host->c_str()) != 0) {
        s_->dirs.erase(letter);
        if (chdir(s_->drives.hostRoot(letter).c_str()) != 0) return kNotReady;
    }
    s_->current = letter;
    return kOk;
}

std::string DosView::currentDir(char letter) const {
    letter = upperDrive(letter);
    auto it = s_->dirs.find(letter);
    return it != s_->dirs.end() ? it->second : joinFullPath(letter, {});
}

DosError DosView::changeDir(std::string_view dosPath) {
    bool isDir = false;
    auto r = walk(dosPath, true, &isDir);
    if (!r) return r.error();
    if (!isDir) return kPathNotFound;
    if (r->drive == s_->current && chdir(r->host().c_str()) != 0) return dosErrorFromErrno(errno, false);
    s_->dirs[r->drive] = r->dosPath;
    return kOk;
}

DosError DosView::driveStatus(char letter) const {
    if (!s_->drives.has(letter)) return kInvalidDrive;
    UniqueFd fd(openDir(s_->drives.hostRoot(letter)));
    if (fd) return kOk;
    // A device that says what failed gives its device error; a root that is missing or shut
    // is a drive not ready.
    const bool deviceError = errno == EIO || errno == EROFS || errno == ENOMEDIUM || errno == ENXIO;
    return deviceError ? dosErrorFromErrno(errno) : kNotReady;
}

std::string DosView::fullPath(std::string_view dosPath) const {
    char drive = pathDrive(dosPath);
    if (drive) dosPath.remove_prefix(2);
    else drive = s_->current;
    auto parts = splitFullPath(currentDir(drive)).parts;
    applyPath(parts, dosPath);
    return joinFullPath(drive, parts);
}

// The walk down a DOS path. Without `shown` the DOS path is left empty, and a component found as
// typed costs one lstat instead of a look at its directory's listing. Each directory's stat, made
// to see that it is one, finds its listing in the cache for the look-up of the next component.
// `lastIsDir`, when given, tells whether the last component is an existing directory. Within a
// look, a path walked before gives that walk's answer. Measured gain of that memo
// (bench_startup_bench, Release, medians): a start in 1,000 files 2.98 ms against 3.35 ms
// without it, the return after a player in 100,000 files 0.56-0.64 ms against 0.91 ms.
Result<HostPath> DosView::walk(std::string_view dosPath, bool shown, bool* lastIsDir) const {
    // The host cannot hold a NUL; cutting the name there would name another file.
    if (dosPath.find('\0') != std::string_view::npos) return kPathNotFound;
    std::string full = fullPath(dosPath);
    for (const State::Walked& w : s_->walked)
        if (w.fullPath == full && w.shown == shown && (!lastIsDir || w.lastIsDir)) {
            if (lastIsDir) *lastIsDir = *w.lastIsDir;
            return w.path;
        }
    bool isDir = false;
    auto r = walkFull(full, shown, lastIsDir ? &isDir : nullptr);
    if (lastIsDir) *lastIsDir = isDir;
    // A path that names nothing yet is walked again: it is what a load may go on to make.
    if (r && r->exists && s_->looks > 0)
        s_->walked.push_back({std::move(full), shown, lastIsDir ? std::optional<bool>(isDir) : std::nullopt, *r});
    return r;
}

// The walk itself, down a full DOS path.
Result<HostPath> DosView::walkFull(const std::string& full, bool shown, bool* lastIsDir) const {
    DosPathParts p = splitFullPath(full);
    if (!s_->drives.has(p.drive)) return kInvalidDrive;
    HostPath r;
    r.drive = p.drive;
    r.exists = true;
    StattedDir here;
    if (!statDir(s_->drives.hostRoot(p.drive), here)) return kNotReady;
    std::vector<std::string> names;
    for (std::size_t i = 0; i + 1 < p.parts.size(); ++i) {
        auto e = s_->lookup.find(here, p.parts[i], shown, true);
        if (!e) return dosErrorFromErrno(e.error().err, false);
        if (DosError entered = s_->enter(here, *e, p.parts[i])) return entered;
        if (shown) names.push_back(std::move(e->entry.dosName));
    }
    r.dir = here.host;
    if (lastIsDir) *lastIsDir = true;  // a root
    if (!p.parts.empty()) {
        const std::string& part = p.parts.back();
        auto e = s_->lookup.find(here, part, shown, false);
        if (!e && e.error().err != ENOENT) return dosErrorFromErrno(e.error().err, true);
        r.typedName = cp850ToHostText(part);
        r.name = e ? e->entry.hostName : r.typedName;
        r.exists = static_cast<bool>(e);
        if (shown) names.push_back(e ? e->entry.dosName : part);
        StattedDir last;
        if (e && e->dirStat) r.dirStamp = stampOf(*e->dirStat);
        else if (lastIsDir && e && statDir(r.host(), last)) r.dirStamp = stampOf(*last.st);
        if (lastIsDir) *lastIsDir = r.dirStamp.has_value();
    } else {
        r.dirStamp = stampOf(*here.st);
    }
    if (shown) r.dosPath = joinFullPath(p.drive, names);
    return r;
}

Result<HostPath> DosView::resolve(std::string_view dosPath) const { return walk(dosPath, true); }

Result<std::string> DosView::toHost(std::string_view dosPath) const {
    auto r = walk(dosPath, false);
    if (!r) return r.error();
    return r->host();
}

std::optional<std::string> DosView::toDos(std::string_view hostPath) const {
    if (hostPath.empty() || hostPath[0] != '/') return std::nullopt;
    std::string path = std::filesystem::path(hostPath).lexically_normal().string();
    while (path.size() > 1 && path.back() == '/') path.pop_back();
    std::optional<std::string> best;
    std::size_t bestRest = std::string::npos;
    for (char letter : s_->drives.letters()) {
        const std::string& root = s_->drives.hostRoot(letter);
        char* real = realpath(root.c_str(), nullptr);
        std::string realRoot = real ? real : root;
        std::free(real);
        for (const std::string& r : {root, realRoot}) {
            auto rest = below(path, std::filesystem::path(r).lexically_normal().string());
            if (rest && rest->size() < bestRest) {
                bestRest = rest->size();
                best = s_->hostToDosParts(letter, r, *rest);
            }
        }
    }
    return best;
}

std::size_t DirListing::size() const { return dir_->entries.size(); }

DirEntryView DirListing::operator[](std::size_t i) const {
    const HostListing::Entry e = dir_->entries[i];
    const std::uint8_t attrs = attrsOf(dirFd_, e, detail_);
    if (statted_ && takesStat(e.type, detail_)) statted_->push_back({static_cast<std::uint32_t>(i), attrs});
    return DirEntryView{e.dosName, e.hostName, attrs};
}

DirNames DirListing::names() const { return DirNames(std::shared_ptr<const HostListing>(dir_, &dir_->entries)); }

// A listing kept without opening its directory has no entry of unknown type (see keptUnopened).
bool DirListing::isLink(std::size_t i) const {
    const HostListing::Entry e = dir_->entries[i];
    if (e.type != DT_UNKNOWN) return e.type == DT_LNK;
    struct stat st;
    return dirFd_ >= 0 && fstatat(dirFd_, e.hostName.data(), &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISLNK(st.st_mode);
}

bool DirListing::mayHoldDirectories() const { return dir_->entries.mayHoldDirectories(); }

bool DirListing::unchanged(const KeptOrder& kept) const {
    return std::all_of(kept.statted.begin(), kept.statted.end(), [&](const StattedAttrs& s) {
        return attrsOf(dirFd_, dir_->entries[s.entry], detail_) == s.attrs;
    });
}

EntryOrder DirListing::order(std::string_view key, const std::function<std::vector<std::uint32_t>()>& make) const {
    // What a stat finds differs with the detail, so each detail keeps orders of its own.
    const std::string fullKey = (detail_ == ListDetail::Full ? "F:" : "N:") + std::string(key);
    if (const KeptOrder* kept = dir_->orders.find(fullKey); kept && unchanged(*kept)) return kept->order;
    std::vector<StattedAttrs> statted;
    statted_ = &statted;
    struct Done {
        std::vector<StattedAttrs>*& noted;
        ~Done() { noted = nullptr; }
    } done{statted_};
    auto made = std::make_shared<const std::vector<std::uint32_t>>(make());
    dir_->orders.keep(KeptOrder{fullKey, made, std::move(statted)});
    return made;
}

DosError DosView::read(std::string_view dosDir, ListDetail detail,
                       const std::function<void(const DirListing&)>& use) const {
    auto r = walk(dosDir, false);
    if (!r) return r.error();
    return read(*r, detail, use);
}

// The kept listing of a directory by the walk's stat of it, or a stat now, without opening it:
// only where no entry will be statted through a descriptor.
DirCache::Entries DosView::keptUnopened(const HostPath& dir, const std::string& host) const {
    struct stat st {};
    if (dir.dirStamp) st = statOf(*dir.dirStamp);
    else if (stat(host.c_str(), &st) != 0) return nullptr;
    auto kept = s_->cache.findUnopened(st);
    return kept && kept->entries.typesKnown() ? kept : nullptr;
}

DosError DosView::read(const HostPath& dir, ListDetail detail, const std::function<void(const DirListing&)>& use) const {
    if (!dir.exists) return kPathNotFound;
    const std::string host = dir.host();
    if (detail == ListDetail::NoReadOnly)
        if (auto kept = keptUnopened(dir, host)) {
            use(DirListing(std::move(kept), -1, detail, host));
            return kOk;
        }
    UniqueFd fd(openDir(host));
    if (!fd) return dosErrorFromErrno(errno, false);
    auto entries = s_->lookup.entries(fd.get());
    if (!entries) return dosErrorFromErrno(entries.error().err);
    use(DirListing(std::move(*entries), fd.get(), detail, host));
    return kOk;
}

Result<std::vector<DirEntry>> DosView::list(std::string_view dosDir, ListDetail detail) const {
    std::vector<DirEntry> out;
    const DosError status = read(dosDir, detail, [&](const DirListing& entries) {
        out.reserve(entries.size());
        for (std::size_t i = 0; i < entries.size(); ++i) {
            const DirEntryView e = entries[i];
            out.push_back(DirEntry{std::string(e.name), std::string(e.hostName), e.attrs});
        }
    });
    if (status) return status;
    return out;
}

Result<OrderedNames> DosView::subdirectories(std::string_view dosDir, NameOrder order) const {
    auto r = walk(dosDir, false);
    if (!r) return r.error();
    return subdirectories(*r, order);
}

Result<OrderedNames> DosView::subdirectories(const HostPath& dir, NameOrder order) const {
    OrderedNames found;
    const bool natural = order == NameOrder::Natural;
    const DosError status = read(dir, ListDetail::NoReadOnly, [&](const DirListing& entries) {
        found.names = entries.names();
        found.order = entries.order(natural ? "subdirectories natural" : "subdirectories", [&] {
            // A directory of files alone (a music folder) is not gone through a second time.
            std::vector<std::uint32_t> picked;
            if (!entries.mayHoldDirectories()) return picked;
            for (std::uint32_t i = 0; i < entries.size(); ++i)
                if (entries[i].isDirectory()) picked.push_back(i);
            std::vector<std::uint32_t> sorted = nameOrder(found.names, std::move(picked));
            if (natural) makeNatural(found.names, sorted);
            return sorted;
        });
    });
    if (status) return status;
    return found;
}

bool DosView::isDirectory(std::string_view dosPath) const {
    bool isDir = false;
    return walk(dosPath, false, &isDir) && isDir;
}

bool DosView::canEnter(std::string_view dosPath) const { return enterableDir(dosPath).has_value(); }

// Asked of the kernel: root may enter any directory, whatever its mode says.
Result<HostPath, HostError> DosView::entered(std::string_view dosPath) const {
    bool isDir = false;
    auto r = walk(dosPath, true, &isDir);
    if (!r) return hostError(errnoOfDosError(r.error()));
    if (!isDir) return hostError(ENOTDIR);
    if (faccessat(AT_FDCWD, r->host().c_str(), R_OK | X_OK, AT_EACCESS) != 0) return hostError(errno);
    return *std::move(r);
}

std::optional<HostPath> DosView::enterableDir(std::string_view dosPath) const {
    auto r = entered(dosPath);
    return r ? std::optional<HostPath>(*std::move(r)) : std::nullopt;
}

HostError DosView::enterRefusal(std::string_view dosPath) const {
    auto r = entered(dosPath);
    return r ? HostError{} : r.error();
}

// A look also holds the listings of the directories too young for the cache to keep.
DosView::Look::Look(const DosView& view) : view_(view) {
    if (view.s_->looks++ == 0) view.s_->cache.holdYoung(true);
}

DosView::Look::~Look() {
    if (--view_.s_->looks > 0) return;
    view_.s_->walked.clear();
    view_.s_->cache.holdYoung(false);
}

DosView::Pause::Pause(const DosView& view) : view_(view), looks_(view.s_->looks) {
    view.s_->looks = 0;
    view.s_->walked.clear();
    view.s_->cache.holdYoung(false);
}

// What was walked or read before the pause may have changed during it.
DosView::Pause::~Pause() {
    view_.s_->looks = looks_;
    view_.s_->walked.clear();
    view_.s_->cache.holdYoung(looks_ > 0);
}

Result<HostEntry> DosView::findIn(const std::string& hostDir, std::string_view dosName) const {
    auto e = s_->lookup.find(StattedDir{hostDir, std::nullopt}, dosName, true, false);
    if (!e) return dosErrorFromErrno(e.error().err);
    return std::move(e->entry);
}

}  // namespace msdos
