#include "focus_order.h"

#include <compare>
#include <optional>

namespace tk {

namespace {
// A control's place in tab order: its tab index, then its place among the window's controls
// (Window::tabOrder sorts stably by tab index).
struct TabPlace {
    int tabIndex;
    std::size_t at;
    auto operator<=>(const TabPlace&) const = default;
};
}  // namespace

bool takesTabFocus(const Control& c) { return c.tabStop() && c.canFocus(); }

Control* firstFocusable(const Window& w) { return nextFocusable(w, nullptr, true); }

// One pass over the controls in window order, without sorting them: the nearest control beyond
// from in the direction of the walk, or else, wrapping round, the first one in that direction.
Control* nextFocusable(const Window& w, const Control* from, bool forward) {
    const auto& all = w.controls();
    const auto before = [forward](const TabPlace& p, const TabPlace& q) { return forward ? p < q : q < p; };
    std::optional<TabPlace> start;
    for (std::size_t i = 0; i < all.size(); ++i)
        if (all[i].get() == from) start = TabPlace{from->tabIndex(), i};
    Control *beyond = nullptr, *wrapped = nullptr;
    TabPlace beyondPlace{}, wrappedPlace{};
    for (std::size_t i = 0; i < all.size(); ++i) {
        Control* c = all[i].get();
        if (!takesTabFocus(*c)) continue;
        const TabPlace p{c->tabIndex(), i};
        if (!wrapped || before(p, wrappedPlace)) wrapped = c, wrappedPlace = p;
        if (start && before(*start, p) && (!beyond || before(p, beyondPlace))) beyond = c, beyondPlace = p;
    }
    return beyond ? beyond : wrapped;
}

}  // namespace tk
