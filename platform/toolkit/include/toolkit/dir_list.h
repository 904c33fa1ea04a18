#pragma once
#include <string>
#include <vector>

#include "msdos/dos_view.h"
#include "toolkit/control.h"

namespace tk {

// The directory list: the path's ancestors from the root down to the open directory, then the
// open directory's subdirectories, indented. Indexing counts out from the open directory: -1 is the open
// directory, -2 its parent and so on up to the root; 0 to listCount() - 1 are its subdirectories.
// Items are full DOS paths. Moving the highlight does not open; a double-click (or the program,
// by setting the path) opens. A freshly made list shows the current drive's current directory.
class DirList : public Control {
public:
    DirList(Window& w, std::string name, int index);
    const std::string& path() const { return path_; }
    // A full or relative DOS path, or a drive text ("c: [/]") for that drive's current directory.
    // To a new value: re-lists, highlight back on -1, raises change. To the same value: nothing.
    // A path that is not an existing directory that can be listed and entered: false, nothing
    // changes, unless the open directory has gone (or can no longer be entered) too: then the
    // list opens its nearest ancestor that can and raises change. A fresh list whose current directory has gone starts there too.
    bool setPath(std::string_view dosPath);
    int listIndex() const { return listIndex_; }
    void setListIndex(int i);    // the highlight, -depth..listCount()-1
    int listCount() const { return static_cast<int>(subdirs_.size()); }
    std::string item(int i) const;  // a full DOS path; "" outside the list
    void refresh();                 // re-reads the subdirectories of the open directory

    bool focusable() const override { return true; }
    bool handleKey(const KeyEvent& k) override;
    void handleMouse(const MouseEvent& m, bool doubleClick) override;
    void draw(CellScreen& screen) const override;

private:
    int depth() const { return static_cast<int>(ancestors_.size()); }
    int rows() const { return depth() + listCount(); }
    void open(const std::string& canonical);
    void leaveIfGone();
    // Rows count through the whole list: 0 is the root.
    void moveHighlight(int row);
    int firstRow() const;  // the row at the top of the control
    void drawRow(CellScreen& s, int screenRow, int row, bool focused) const;
    std::string path_;
    std::vector<std::string> ancestors_;  // full paths, root first, the open directory last
    msdos::OrderedNames subdirs_;         // names, lent by the DOS view
    int listIndex_ = -1;
    int topRow_ = 0;
    bool followHighlight_ = true;
};

}  // namespace tk
