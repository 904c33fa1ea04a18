#include "toolkit/form_handlers.h"

#include <stdexcept>

#include "toolkit/names.h"

namespace tk {

namespace {
std::string eventKey(std::string_view control, Event e) {
    std::string k = lowerName(control);
    k.push_back('\0');
    k.push_back(static_cast<char>('0' + static_cast<int>(e)));
    return k;
}
}  // namespace

void FormHandlers::on(std::string_view control, Event e, Handler h) {
    handlers_[eventKey(control, e)] = std::move(h);
}

void FormHandlers::onKeyPress(std::string_view control, KeyHandler h) {
    keys_[lowerName(control)] = std::move(h);
}

void FormHandlers::checkControls(const FormDescription& d) const {
    auto check = [&d](std::string_view control) {
        for (const ControlDescription& c : d.controls)
            if (sameName(c.name, control)) return;
        throw std::logic_error("a handler of the window " + d.name + " names the control \"" +
                               std::string(control) + "\", which it does not have");
    };
    for (const auto& entry : handlers_) {
        const std::string_view key = entry.first;
        check(key.substr(0, key.find('\0')));
    }
    for (const auto& entry : keys_) check(entry.first);
}

void FormHandlers::runLoad() const {
    if (load_) load_();
}

bool FormHandlers::raise(std::string_view control, Event e, int index) const {
    auto it = handlers_.find(eventKey(control, e));
    if (it == handlers_.end() || !it->second) return false;
    // A copy: the handler may replace its own registration while it runs.
    Handler h = it->second;
    h(index);
    return true;
}

int FormHandlers::raiseKeyPress(std::string_view control, int index, int keyCode) const {
    auto it = keys_.find(lowerName(control));
    if (it == keys_.end() || !it->second) return keyCode;
    KeyHandler h = it->second;
    h(index, keyCode);
    return keyCode;
}

}  // namespace tk
