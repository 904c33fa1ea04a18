/*
 * Keeps the handlers registered for a window and runs them when its controls raise events. Control
 * handlers are found by control name, plus the event for those set through on, and a later
 * registration replaces the earlier one. Window key handlers pile up instead and are tried in
 * turn. Handlers are copied before they are called, so one may change the registrations while it
 * runs.
 */
#include "toolkit/form_handlers.h"

#include <stdexcept>

#include "toolkit/names.h"

namespace tk {

void FormHandlers::on(std::string_view control, Event e, Handler h) {
    handlers_.insert_or_assign(std::pair(std::string(control), e), std::move(h));
    ++registrations_;
}

void FormHandlers::onKeyPress(std::string_view control, KeyHandler h) {
    keys_.insert_or_assign(std::string(control), std::move(h));
    ++registrations_;
}

void FormHandlers::onWindowKey(WindowKeyHandler h) { windowKeys_.push_back(std::move(h)); }

void FormHandlers::checkControls(const FormDescription& d) const {
    auto check = [&d](std::string_view control) {
        for (const ControlDescription& c : d.controls)
            if (sameName(c.name, control)) return;
        throw std::logic_error("a handler of the window " + d.name + " names the control \"" +
                               lowerName(control) + "\", which it does not have");
    };
    for (const auto& entry : handlers_) check(entry.first.first);
    for (const auto& entry : keys_) check(entry.first);
}

void FormHandlers::runLoad() const {
    if (load_) load_();
}

bool FormHandlers::raise(std::string_view control, Event e, int index) const {
    auto it = handlers_.find(std::pair(control, e));
    // An empty handler counts as none, so registering one in place of another switches the event
    // off.
    if (it == handlers_.end() || !it->second) return false;
    // A copy: the handler may replace its own registration while it runs.
    Handler h = it->second;
    h(index);
    return true;
}

int FormHandlers::raiseKeyPress(std::string_view control, int index, int keyCode) const {
    auto it = keys_.find(control);
    if (it == keys_.end() || !it->second) return keyCode;
    KeyHandler h = it->second;
    // What the handler leaves in keyCode goes back to the caller, 0 meaning swallowed.
    h(index, keyCode);
    return keyCode;
}

bool FormHandlers::raiseWindowKey(const KeyEvent& key) const {
    // A copy: a handler may add another while it runs.
    const std::vector<WindowKeyHandler> handlers = windowKeys_;
    // In order of registration; the first handler to return true keeps the key from those after
    // it.
    for (const WindowKeyHandler& h : handlers)
        if (h && h(key)) return true;
    return false;
}

}  // namespace tk
