#include "toolkit/form_handlers.h"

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
