#pragma once
// The DOS view of the host: drive letters, DOS paths, a current directory per drive, directory
// listings with DOS attributes. The program makes one at its start and hands it to what uses it;
// a test makes its own on a temporary drive table. A call that gives a value returns a Result (the value or its
// DosError); a call that gives none returns its DosError, kOk when it worked.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "msdos/dir_entry.h"
#include "msdos/dos_error.h"
#include "msdos/drive_table.h"
#include "msdos/host_dir.h"
#include "msdos/host_error.h"
#include "msdos/kept_orders.h"
#include "msdos/result.h"

namespace msdos {

// How much a listing finds out. The read-only flag costs one stat per file; a caller that does
// not show it (a file list) leaves it out and lists a large directory at getdents speed.
enum class ListDetail { Full, NoReadOnly };

// The order the lists show names in: the name order (msdos/name_order.h), or the natural order,
// which takes runs of digits by value (msdos/natural_order.h).
enum class NameOrder { Plain, Natural };

// The DOS names of a directory's entries as they were read, kept as long as a holder needs them
// (shared with the directory cache, never copied). A list sorts by them: they are looked at often.
class DirNames {
public:
    DirNames() = default;
    explicit DirNames(std::shared_ptr<const HostListing> entries) : entries_(std::move(entries)) {}
    std::size_t size() const { return entries_ ? entries_->size() : 0; }
    std::string_view operator[](std::size_t i) const { return (*entries_)[i].dosName; }
    std::string_view hostName(std::size_t i) const { return (*entries_)[i].hostName; }  // the bytes on the host
    // All entries in the order the lists show, when the listing keeps it (HostListing::byName).
    std::span<const std::uint32_t> byName() const { return entries_ ? std::span(entries_->byName()) : std::span<const std::uint32_t>(); }

private:
    std::shared_ptr<const HostListing> entries_;
};

// Some of a directory's names in an order of their own, lent as DirNames are.
struct OrderedNames {
    DirNames names;
    EntryOrder order;
    std::size_t size() const { return order ? order->size() : 0; }
    std::string_view operator[](std::size_t k) const { return names[(*order)[k]]; }
};

struct ListedDir;

// A directory's entries as DosView::read lends them: valid during the call only, but for names()
// and order(), which a caller may keep. An entry's attributes are found as it is taken, so a
// caller may go over the entries more than once.
class DirListing {
public:
    std::size_t size() const;
    DirEntryView operator[](std::size_t i) const;
    DirNames names() const;
    bool mayHoldDirectories() const;  // false: no entry is a directory
    bool isLink(std::size_t i) const;  // the entry is a symbolic link (to whatever it points at)
    const std::string& hostDir() const { return hostDir_; }  // the host directory that was read
    // The order `key` names, a filter and sort of the caller's over the entries: made by `make`,
    // then kept with the listing and given again while the directory is unchanged and the
    // attributes that took a stat (links, entries of unknown type) are as they were.
    EntryOrder order(std::string_view key, const std::function<std::vector<std::uint32_t>()>& make) const;

private:
    friend class DosView;
    DirListing(std::shared_ptr<ListedDir> dir, int dirFd, ListDetail detail, std::string hostDir)
        : dir_(std::move(dir)), dirFd_(dirFd), detail_(detail), hostDir_(std::move(hostDir)) {}
    bool unchanged(const KeptOrder& kept) const;
    std::shared_ptr<ListedDir> dir_;
    int dirFd_;
    ListDetail detail_;
    std::string hostDir_;
    mutable std::vector<StattedAttrs>* statted_ = nullptr;  // while an order is made: noted here
};

// Which directory a walk found, and its times then: enough to find its kept listing again.
struct DirStamp {
    std::uint64_t dev = 0, ino = 0;
    std::int64_t mtimeSec = 0, mtimeNsec = 0, ctimeSec = 0, ctimeNsec = 0;
};

// A DOS path found on the host (see DosView::resolve).
struct HostPath {
    char drive = 0;          // upper case
    std::string dir;         // the host directory holding the last component (a root: the root)
    std::string name;        // the last component's host name: the entry it names, or as typed
    std::string typedName;   // the last component as typed, in host text (the name a new file gets)
    bool exists = false;     // name is an existing entry (a root always exists)
    std::string dosPath;     // the full DOS path, existing components in the host's case
    // The last component as the walk saw it, when the walk found it a directory.
    std::optional<DirStamp> dirStamp;
    std::string host() const;
};

class DosView {
public:
    explicit DosView(DriveTable drives);
    ~DosView();
    DosView(DosView&&) noexcept;
    // Takes another view's drives, current directories and cache in place: what holds this view
    // (an application, an interpreter) sees the new one.
    DosView& operator=(DosView&&) noexcept;

    const DriveTable& drives() const;

    // Current drive, upper-case letter. Changing it also moves the process's working directory
    // to that drive's current directory. Returns a DosError (15 invalid, 21 not ready).
    char currentDrive() const;
    DosError setCurrentDrive(char letter);

    // A drive's current directory as a full DOS path ("C:\" or "C:\MODS", no trailing backslash
    // except for a root). Starts at the drive's root; for the drive that holds the process's
    // working directory at construction, that directory.
    std::string currentDir(char letter) const;

    // Makes a directory current on its own drive (a relative path is taken from the current
    // drive and directory). The process's working directory follows when it is the current
    // drive. Returns a DosError (3 when the directory does not exist).
    DosError changeDir(std::string_view dosPath);

    // The DOS status of a drive: 0 readable, 15 invalid (no mapping), 21 not ready (the host
    // directory is missing or unreadable), or the device error (19 + n) its host device gave.
    DosError driveStatus(char letter) const;

    // A DOS path made full: drive letter, colon, backslash-separated, "." and ".." resolved,
    // relative paths taken from the current drive and directory. Case is kept as given.
    std::string fullPath(std::string_view dosPath) const;

    // DOS path to host path. Each component is looked up as typed first, then as the DOS name
    // (converted or alias) of an entry, then ignoring case. The last component need not exist
    // (for a rename target); a missing parent gives 3, an unmapped drive 15, a drive not ready 21.
    Result<std::string> toHost(std::string_view dosPath) const;

    // Like toHost, with the parts a rename or a create needs.
    Result<HostPath> resolve(std::string_view dosPath) const;

    // Host absolute path to the DOS path that shows it (components converted or aliased), or
    // nullopt when no drive holds it.
    std::optional<std::string> toDos(std::string_view hostPath) const;

    // The entries of a directory ("." and ".." left out), unsorted.
    Result<std::vector<DirEntry>> list(std::string_view dosDir, ListDetail detail = ListDetail::Full) const;

    // The same entries, in the same order, lent to `use` without copying them: for a caller that
    // keeps few of a large directory's entries, or keeps them its own way. On an error `use` is
    // not called.
    DosError read(std::string_view dosDir, ListDetail detail,
                  const std::function<void(const DirListing&)>& use) const;
    // The same for the directory a walk has just found (resolve, enterableDir), without walking
    // its path again: for a caller that wants the path's shown form and the listing from one
    // walk. A later read walks the DOS path again, since the directory may be renamed or
    // replaced meanwhile. A directory whose stat (the walk's, or one now) shows it unchanged since
    // its listing was kept is not opened, unless an entry takes a stat. 3 when it does not exist.
    DosError read(const HostPath& dir, ListDetail detail, const std::function<void(const DirListing&)>& use) const;

    // A directory's subdirectories, names only (hidden ones included), in the lists' name order.
    Result<OrderedNames> subdirectories(std::string_view dosDir, NameOrder order = NameOrder::Plain) const;
    // Of a directory just found (see read).
    Result<OrderedNames> subdirectories(const HostPath& dir, NameOrder order = NameOrder::Plain) const;

    // Whether a DOS path names an existing directory.
    bool isDirectory(std::string_view dosPath) const;
    // Whether it names one that can be listed and entered: the only kind a list opens, since a
    // directory that can be read but not entered shows names that no file operation can reach.
    bool canEnter(std::string_view dosPath) const;
    // Such a directory as resolve finds it (its full DOS path as the host shows it, and its host
    // path), or nullopt: the test and the path from one walk down the path.
    std::optional<HostPath> enterableDir(std::string_view dosPath) const;
    // Why a list would not open a DOS path, in the host's words ("Permission denied"); none when
    // it would.
    HostError enterRefusal(std::string_view dosPath) const;

    // The entry of a host directory that a DOS name stands for (see toHost); 2 when there is none.
    Result<HostEntry> findIn(const std::string& hostDir, std::string_view dosName) const;

    // One look at the host. While a Look is open, a DOS path walked again gives the answer of its
    // first walk without asking the host. A window's controls and its load handler walk the same
    // paths within microseconds (the directory list, the file list, the change of directory), so
    // a window is made and loaded within one look. Only a walk to something that exists is
    // remembered. A look never spans what the user or another program gets time for: handling
    // an event or running a program opens a Pause, and a look goes on after it with nothing
    // remembered.
    class Look {
    public:
        explicit Look(const DosView& view);
        ~Look();
        Look(const Look&) = delete;
        Look& operator=(const Look&) = delete;

    private:
        const DosView& view_;
    };
    class Pause {
    public:
        explicit Pause(const DosView& view);
        ~Pause();
        Pause(const Pause&) = delete;
        Pause& operator=(const Pause&) = delete;

    private:
        const DosView& view_;
        int looks_;
    };

private:
    Result<HostPath> walk(std::string_view dosPath, bool shown, bool* lastIsDir = nullptr) const;
    Result<HostPath, HostError> entered(std::string_view dosPath) const;  // enterableDir, or why not
    Result<HostPath> walkFull(const std::string& full, bool shown, bool* lastIsDir) const;
    std::shared_ptr<ListedDir> keptUnopened(const HostPath& dir, const std::string& host) const;
    struct State;
    std::unique_ptr<State> s_;
};

}  // namespace msdos
