#include "toolkit/mouse_router.h"

#include "toolkit/application.h"
#include "msdos/clock.h"
#include "toolkit/window.h"

namespace tk {

namespace {

bool inside(const Window& w, int row, int col) {
    return row >= w.top() && row < w.top() + w.height() && col >= w.left() &&
           col < w.left() + w.width();
}

// The control that can take a click under the point, the one created last when several overlap.
Control* controlAt(const Window& w, int row, int col) {
    Control* hit = nullptr;
    for (const auto& c : w.controls()) {
        bool shown = c->visible();
        for (const Control* f = c->container(); f && shown; f = f->container()) shown = f->visible();
        if (shown && c->focusable() && c->contains(row, col)) hit = c.get();
    }
    return hit;
}

}  // namespace

Window* MouseRouter::windowAt(int row, int col) const {
    Window* hit = nullptr;
    for (Window* w : app_.windowsBottomToTop())
        if (inside(*w, row, col)) hit = w;
    return hit;
}

// An open drop-down takes a click inside it; a click anywhere else closes it and does nothing more.
bool MouseRouter::closeDropDown(const MouseEvent& m) {
    Control* f = app_.focused();
    if (!f) return false;
    if (f->overlayContains(m.row, m.col)) {
        f->handleMouse(m, false);
        return true;
    }
    return m.action == MouseEvent::Action::Press && f->closeOverlay();
}

bool MouseRouter::isDoubleClick(const Control& c, int row) {
    std::chrono::milliseconds now = msdos::clock().now();
    bool same = c.window().serial() == lastSerial_ && c.name() == lastName_ &&
                c.index() == lastIndex_ && row == lastRow_;
    bool dbl = same && !lastWasDouble_ && now - lastTime_ <= app_.doubleClickTime;
    lastSerial_ = c.window().serial();
    lastName_ = c.name();
    lastIndex_ = c.index();
    lastRow_ = row;
    lastTime_ = now;
    lastWasDouble_ = dbl;
    return dbl;
}

void MouseRouter::route(const MouseEvent& m, Window* modal) {
    using A = MouseEvent::Action;
    if (m.action == A::Release || (m.action == A::Press && m.button != 0)) return;
    if (closeDropDown(m)) return;
    Window* w = windowAt(m.row, m.col);
    if (!w || (modal && w != modal)) return;
    app_.activate(*w);
    Control* c = controlAt(*w, m.row, m.col);
    if (!c || !c->canFocus()) return;
    if (m.action != A::Press) {
        c->handleMouse(m, false);
        return;
    }
    bool dbl = isDoubleClick(*c, m.row);
    app_.setFocus(*c);
    if (app_.isLive(*w)) c->handleMouse(m, dbl);
}

}  // namespace tk
