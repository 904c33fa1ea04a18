#pragma once
// The files of a directory tree that a pattern lists, as JukeBox entries: each directory's files
// in the order its file list shows them, then each of its subdirectories in the order its
// directory list shows them, depth first. Links to directories are not followed, so a tree that
// links back into itself is gone through once.
#include <cstddef>
#include <string>
#include <vector>

#include "GLOBAL/state.h"
#include "msdos/dos_view.h"

namespace qv {

struct TreeFiles {
    std::vector<JBoxEntry> entries;  // at most the limit asked for
    bool more = false;               // the tree holds more than that
};

// A directory that cannot be read adds nothing; the walk goes on with the next.
// Each directory's files and subdirectories are taken in `order`, as its lists would show them.
TreeFiles FilesOfTree(const msdos::DosView& dos, const std::string& dosDir, const std::string& pattern,
                      std::size_t limit, msdos::NameOrder order = msdos::NameOrder::Plain);

}  // namespace qv
