#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "msdos/dos_view.h"
#include "msdos/file_ops.h"
#include "msdos/host_file.h"
#include "toolkit/list_control.h"

namespace tk {

// The entries of a listing that a file list of this pattern shows, in the order it shows them:
// for a caller that goes through directories the way the list would show each.
msdos::EntryOrder filesShown(const msdos::DirListing& entries, std::string_view pattern, bool showHidden = false,
                             bool showSystem = false, msdos::NameOrder order = msdos::NameOrder::Plain);

// The files of a DOS directory that match the pattern (DOS wildcards, case ignored), sorted by
// name in upper-case order (or in natural order, when the toolkit's settings say so). Lists files whose attributes pass the filter: by default normal,
// archive and read-only files, never hidden ones (dot files) or system ones (not regular files).
// The directory is read when the list is first used after a change, so that setting the path and
// the pattern one after the other reads it once. A path given is shown as the host spells it, found
// by the walk that reads the directory (or by the first question that needs it earlier), so a
// list made or moved and then read walks the path once.
class FileList : public ListControl {
public:
    FileList(Window& w, std::string name, int index);
    const std::string& path() const;  // full, as the host shows it (see above)
    const std::string& pattern() const { return pattern_; }
    // To a new value: re-reads, nothing selected. To the same value: list and selection kept.
    // Nothing is raised either way.
    void setPath(std::string_view dosPath);
    void setPattern(std::string_view pattern);
    void refresh();                    // re-reads from the disk; nothing selected
    std::string fileName() const;      // the selected item, or "" when none
    // The file item i stands for, as the list was read: what the operations on it act on.
    std::optional<msdos::HostFile> hostFile(int i) const;
    std::optional<msdos::HostFile> selectedFile() const { return hostFile(listIndex_); }
    // Whether another directory stands at the path the items were read from (the directory's
    // parent renamed and the path made again): they, and the files they stand for, are then the
    // old directory's. Not for a directory that has gone without another in its place.
    bool directoryReplaced() const;
    bool showHidden = false;
    bool showSystem = false;

protected:
    int firstStartingWith(std::string_view prefix) const override;

private:
    // What a path given becomes once walked: the path the walk shows, or the one given when the
    // walk fails (Walked), or also when the walk finds no such entry (Existing).
    enum class Pending { None, Walked, Existing };
    void settle(const msdos::Result<msdos::HostPath>& walked) const;
    bool natural() const;  // the lists' order is the natural one
    ListItems freshItems() const override;
    void readDirectory(const std::function<void(const msdos::DirListing&)>& use) const;
    mutable std::string path_;
    mutable Pending pending_ = Pending::None;
    std::string pattern_ = "*.*";
    mutable std::string hostDir_;  // the host directory of the items, as read
    mutable std::optional<msdos::DirIdentity> hostDirId_;  // which directory was there then
};

}  // namespace tk
