#pragma once
#include <string>
#include <vector>

#include "toolkit/draw_helpers.h"
#include "toolkit/list_control.h"

namespace msdos {
struct HostPath;
}

namespace tk {

// The directory list: the path's ancestors from the root down to the open directory, then the
// open directory's subdirectories, indented. The ancestors are the list's lead rows: -1 is the
// open directory, -2 its parent and so on up to the root; 0 to listCount() - 1 are its
// subdirectories. Items are full DOS paths. Moving the highlight raises nothing and does not
// open; a double-click (or the program, by setting the path) opens. A freshly made list shows
// the current drive's current directory.
class DirList : public ListControl {
public:
    DirList(Window& w, std::string name, int index);
    const std::string& path() const { return path_; }
    // A full or relative DOS path, or a drive text ("c: [/]") for that drive's current directory.
    // To a new value: re-lists, highlight back on -1, raises change. To the same value: nothing.
    // A path that is not an existing directory that can be listed and entered: false, nothing
    // changes, unless the open directory has gone (or can no longer be entered) too: then the
    // list opens its nearest ancestor that can and raises change. A fresh list whose current
    // directory has gone starts there too.
    bool setPath(std::string_view dosPath);
    std::string item(int i) const override;  // a full DOS path, -depth..listCount()-1; else ""
    void refresh();                          // re-reads the subdirectories of the open directory

    void draw(CellScreen& screen) const override;

protected:
    int leadRows() const override { return static_cast<int>(ancestors_.size()); }
    void selectionMade(bool) override {}
    void doubleClicked() override { setPath(item(listIndex_)); }

private:
    void open(const msdos::HostPath& dir);
    void show(const std::string& canonical, ListItems subdirectories);
    void leaveIfGone();
    // Where a row is drawn: its screen place, the columns left of the scroll bar, its colours.
    struct RowPlace {
        int row, col, cols;
        Colours plain, marked;
    };
    void drawRow(CellScreen& s, const RowPlace& at, int row) const;
    std::string path_;
    std::vector<std::string> ancestors_;  // full paths, root first, the open directory last
    std::vector<std::string> leadNames_;  // what the ancestors' rows show: the root, then last parts
};

}  // namespace tk
