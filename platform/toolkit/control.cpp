/*
 * Holds what the kinds of control have in common: place, caption, state and the raising of events.
 * A control keeps its position relative to its container or window and works out screen
 * coordinates on request. Enabled and visible are flags of its own that count only if its
 * containers agree. Focus belongs to the window, and events and state changes go through the
 * application.
 */
#include "toolkit/control.h"

#include "toolkit/application.h"
#include "toolkit/draw_helpers.h"
#include "toolkit/window.h"

namespace tk {

Control::Control(Window& window, Kind kind, std::string name, int index)
    : window_(window), kind_(kind), name_(std::move(name)), index_(index) {}

Application& Control::app() const { return window_.app(); }

// The extra 1 steps over the container's top edge: top 2 in a container at screen row 5 gives 2 +
// 5 + 1 = 8. Nested containers add up through the recursion.
int Control::screenRow() const {
    return top_ + (container_ ? container_->screenRow() + 1 : window_.screenTop());
}

int Control::screenCol() const {
    return left_ + (container_ ? container_->screenCol() + 1 : window_.screenLeft());
}

bool Control::contains(int row, int col) const {
    int r = screenRow(), c = screenCol();
    return row >= r && row < r + height_ && col >= c && col < c + width_;
}

void Control::setCaption(std::string text) {
    caption_ = std::move(text);
    // The shown text and access position are derived here, so they stay right only if the caption
    // changes through this method. Without an ampersand shownCaption_ stays empty, and marked_
    // tells that apart from an empty result.
    marked_ = caption_.find('&') != std::string::npos;
    shownCaption_ = marked_ ? plainCaption(caption_) : std::string();
    accessAt_ = marked_ ? accessPosition(caption_) : -1;
}

// Gives the first marked character, a to z raised to upper case, or 0 when there is none; an
// ampersand at the very end marks nothing.
char Control::accessKey() const {
    for (std::size_t i = 0; i + 1 < caption_.size(); ++i) {
        if (caption_[i] != '&') continue;
        char c = caption_[i + 1];
        if (c == '&') {
            ++i;  // "&&" is a plain ampersand
            continue;
        }
        return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
    }
    return 0;
}

void Control::setEnabled(bool on) {
    if (enabled_ == on) return;
    enabled_ = on;
    app().controlStateChanged(*this);
}

void Control::setVisible(bool on) {
    if (visible_ == on) return;
    visible_ = on;
    app().controlStateChanged(*this);
}

bool Control::effectivelyEnabled() const {
    for (const Control* c = this; c; c = c->container_)
        if (!c->enabled_) return false;
    return true;
}

bool Control::shown() const {
    for (const Control* c = this; c; c = c->container_)
        if (!c->visible_) return false;
    return true;
}

bool Control::hasFocus() const { return window_.focused() == this; }

bool Control::showsFocus() const { return hasFocus() && app().activeWindow() == &window_; }

void Control::setFocus() { app().setFocus(*this); }

// Writes the fields directly, so a changed enabled_ is not reported to the application. Caption
// and visibility are not copied.
void Control::copyLayoutFrom(const Control& lowest) {
    container_ = lowest.container_;
    top_ = lowest.top_;
    left_ = lowest.left_;
    height_ = lowest.height_;
    width_ = lowest.width_;
    fill_ = lowest.fill_;
    back_ = lowest.back_;
    fore_ = lowest.fore_;
    tabIndex_ = lowest.tabIndex_;
    tabStop_ = lowest.tabStop_;
    enabled_ = lowest.enabled_;
}

void Control::raiseClick() { app().raise(*this, Event::Click); }
void Control::raiseDblClick() { app().raise(*this, Event::DblClick); }
void Control::raiseChange() { app().raise(*this, Event::Change); }
int Control::raiseKeyPress(int code) { return app().raiseKeyPress(*this, code); }

}  // namespace tk
