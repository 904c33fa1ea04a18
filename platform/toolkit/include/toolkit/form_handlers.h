#pragma once
// The event handlers a unit registers for its window. Control names ignore case; the index is
// the element's index in a control array, -1 for a plain control.
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "toolkit/form_description.h"
#include "display/input_event.h"
#include "toolkit/names.h"

namespace tk {

enum class Event : std::uint8_t { Click, DblClick, Change, GotFocus, LostFocus };

class FormHandlers {
public:
    using Handler = std::function<void(int index)>;
    using KeyHandler = std::function<void(int index, int& keyCode)>;  // set 0 to swallow

    void onLoad(std::function<void()> h) { load_ = std::move(h); }
    void on(std::string_view control, Event e, Handler h);
    void onKeyPress(std::string_view control, KeyHandler h);
    // Sees each key that comes to the window while it is the active one, before its controls and
    // the keys the toolkit acts on (Tab, access keys, Enter, Esc); returns true when it took the
    // key, which then goes no further. Several may be added: each is asked in the order it was
    // added, until one takes the key.
    using WindowKeyHandler = std::function<bool(const KeyEvent& key)>;
    void onWindowKey(WindowKeyHandler h);

    // Used by the toolkit.
    void runLoad() const;
    bool raise(std::string_view control, Event e, int index) const;  // false: no handler
    int raiseKeyPress(std::string_view control, int index, int keyCode) const;
    bool raiseWindowKey(const KeyEvent& key) const;  // false: no handler, or it left the key
    // Throws std::logic_error when a handler names a control the description does not have: a
    // misspelt registration would otherwise never run.
    void checkControls(const FormDescription& d) const;
    // How many registrations of a control's handler were made: a changed count means the
    // handlers may name other controls now.
    std::size_t registrations() const { return registrations_; }

private:
    // The control's name (case ignored) and the event, looked up without a copy of the name.
    struct ByControlAndEvent {
        using is_transparent = void;
        template <class A, class B>
        bool operator()(const A& a, const B& b) const {
            const int byName = compareNames(a.first, b.first);
            return byName < 0 || (byName == 0 && a.second < b.second);
        }
    };
    std::function<void()> load_;
    std::map<std::pair<std::string, Event>, Handler, ByControlAndEvent> handlers_;
    std::map<std::string, KeyHandler, NameLess> keys_;
    std::vector<WindowKeyHandler> windowKeys_;
    std::size_t registrations_ = 0;
};

}  // namespace tk
