#include "toolkit/focus_order.h"

#include <algorithm>

namespace tk {

bool takesTabFocus(const Control& c) { return c.tabStop() && c.canFocus(); }

Control* firstFocusable(const Window& w) { return nextFocusable(w, nullptr, true); }

Control* nextFocusable(const Window& w, const Control* from, bool forward) {
    std::vector<Control*> order = w.tabOrder();
    if (!forward) std::reverse(order.begin(), order.end());
    auto start = std::find(order.begin(), order.end(), from);
    std::size_t n = order.size();
    std::size_t at = start == order.end() ? n - 1 : static_cast<std::size_t>(start - order.begin());
    for (std::size_t step = 1; step <= n; ++step) {
        Control* c = order[(at + step) % n];
        if (takesTabFocus(*c)) return c;
    }
    return nullptr;
}

}  // namespace tk
