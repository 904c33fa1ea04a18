#include "toolkit/mouse_router.h"

#include "toolkit/application.h"
#include "msdos/clock.h"
#include "toolkit/window.h"

namespace tk {

namespace {

using A = MouseEvent::Action;

bool inside(const Window& w, int row, int col) {
    return row >= w.screenTop() && row < w.screenTop() + w.height() && col >= w.screenLeft() &&
           col < w.screenLeft() + w.width();
}

// The control that can take a click under the point, the one created last when several overlap.
Control* controlAt(const Window& w, int row, int col) {
    Control* hit = nullptr;
    for (const auto& c : w.controls()) {
        if (c->shown() && c->focusable() && c->contains(row, col)) hit = c.get();
    }
    return hit;
}

}  // namespace

MouseRouter::ControlId MouseRouter::ControlId::of(const Control& c) {
    return {c.window().serial(), c.name(), c.index()};
}

Window* MouseRouter::windowAt(int row, int col) const {
    Window* hit = nullptr;
    for (Window* w : app_.windowsBottomToTop())
        if (inside(*w, row, col)) hit = w;
    return hit;
}

// An open drop-down takes a press inside it; a press anywhere else closes it and does nothing more.
bool MouseRouter::closeDropDown(const MouseEvent& m) {
    Control* f = app_.focused();
    if (!f) return false;
    if (f->overlayContains(m.row, m.col)) {
        if (m.action == A::Press) press(*f, m, false);
        else f->handleMouse(m, false);
        return true;
    }
    return m.action == A::Press && f->closeOverlay();
}

bool MouseRouter::isDoubleClick(const Control& c, int row) {
    std::chrono::milliseconds now = app_.clock().now();
    ControlId id = ControlId::of(c);
    bool dbl = id == last_ && row == lastRow_ && !lastWasDouble_ && now - lastTime_ <= app_.doubleClickTime;
    last_ = std::move(id);
    lastRow_ = row;
    lastTime_ = now;
    lastWasDouble_ = dbl;
    return dbl;
}

void MouseRouter::press(Control& c, const MouseEvent& m, bool doubleClick) {
    Window& w = c.window();
    c.handleMouse(m, doubleClick);
    if (!app_.isLive(w) || !c.holdsMouse()) return;
    held_ = ControlId::of(c);
    nextRepeat_ = app_.clock().now() + kFirstRepeat;
}

Control* MouseRouter::holder() const {
    if (!held_) return nullptr;
    for (Window* w : app_.windowsBottomToTop())
        if (w->serial() == held_->serial) return w->find(held_->name, held_->index);
    return nullptr;
}

// While a control holds the mouse, the drags and the left button's release are its own. A press
// means the release was lost (it happened where the terminal did not report it): the control
// lets go and the press goes its usual way.
bool MouseRouter::routeHeld(const MouseEvent& m) {
    Control* c = holder();
    if (!c) {
        held_.reset();
        return false;
    }
    switch (m.action) {
        case A::Drag: c->handleMouse(m, false); return true;
        case A::Release:
            if (m.button != 0) return true;
            held_.reset();
            c->handleMouse(m, false);
            return true;
        case A::Press:
            held_.reset();
            c->releaseMouse();
            return false;
        default: return true;
    }
}

std::optional<std::chrono::milliseconds> MouseRouter::untilRepeat() const {
    Control* c = holder();
    if (!c || !c->holdRepeats()) return std::nullopt;
    return std::max(std::chrono::milliseconds(0), nextRepeat_ - app_.clock().now());
}

bool MouseRouter::repeatIfDue() {
    std::optional<std::chrono::milliseconds> wait = untilRepeat();
    if (!wait || wait->count() > 0) return false;
    nextRepeat_ = app_.clock().now() + kRepeat;
    holder()->mouseHeld();
    return true;
}

void MouseRouter::route(const MouseEvent& m, Window* modal) {
    if (held_ && routeHeld(m)) return;
    if (m.action == A::Release || m.action == A::Drag || (m.action == A::Press && m.button != 0)) return;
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
    if (app_.isLive(*w)) press(*c, m, dbl);
}

}  // namespace tk
