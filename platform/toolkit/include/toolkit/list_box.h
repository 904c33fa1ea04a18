#pragma once
#include "toolkit/list_control.h"

namespace tk {

// A scrolling list that keeps its selected item in view. A click selects; a second click on the
// same item within the double-click time raises double-click; the wheel scrolls.
class ListBox : public ListControl {
public:
    ListBox(Window& w, std::string name, int index)
        : ListControl(w, Kind::ListBox, std::move(name), index) {}
};

}  // namespace tk
