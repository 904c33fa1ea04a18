#pragma once
// Where a key goes in the active window: Tab and Shift+Tab move the focus; access keys; Enter to
// the focused button, else the default button, else the focused control; Esc closes an open
// drop-down, else clicks the cancel button, else goes to the focused control; every character
// (and Backspace as 8) raises key press on the focused control before the control sees it.
#include "display/input_event.h"

namespace tk {

class Application;
class Control;
class Window;

class KeyRouter {
public:
    explicit KeyRouter(Application& app) : app_(app) {}
    void route(Window& w, const KeyEvent& k);

private:
    bool routeTab(Window& w, Control* focused, const KeyEvent& k);
    bool routeAccess(Window& w, Control* focused, const KeyEvent& k);
    bool routeEnter(Window& w, Control* focused, const KeyEvent& k);
    bool routeEsc(Window& w, Control* focused, const KeyEvent& k);
    // Key press with code, then the key to the control unless swallowed.
    void pressAndDeliver(Control& c, KeyEvent k, int code);
    Application& app_;
};

}  // namespace tk
