#pragma once
// A directory's names lent to a list (the file list's, the directory list's): shared with the DOS
// view's cache, never copied. An item's data is its host name.
#include "msdos/dos_view.h"
#include "toolkit/list_items.h"

namespace tk {

class ListedNames : public LentTexts {
public:
    explicit ListedNames(msdos::DirNames names) : names_(std::move(names)) {}
    std::string_view text(std::uint32_t i) const override { return names_[i]; }
    std::string_view data(std::uint32_t i) const override { return names_.hostName(i); }

private:
    msdos::DirNames names_;
};

}  // namespace tk
