/*
 * Offers one key to four stages in turn (Tab, access key, Enter, Esc); the first that claims it
 * ends the routing, and a key that none claims goes to the focused control. Keys with a press code
 * pass through pressAndDeliver, where the application's key press handling can swallow or change
 * them before the control acts. No state is kept from one key to the next.
 */
#include "key_router.h"

#include "access_keys.h"
#include "focus_order.h"
#include "toolkit/application.h"
#include "toolkit/command_button.h"
#include "toolkit/window.h"

namespace tk {

namespace {

constexpr int kEnter = 13, kEsc = 27, kBackspace = 8;

// A button that a key may click: visible and enabled, inside visible and enabled frames.
bool clickable(const CommandButton* b) { return b && b->visible() && b->enabled() && b->canFocus(); }

// With any other control focused, a letter without Alt has to arrive as typing, so that a text box
// or list does not lose it.
bool takesBareAccessKeys(const Control* c) {
    return c && (c->kind() == Kind::CommandButton || c->kind() == Kind::CheckBox);
}

// The key-press code of a key, or -1 for keys that raise none (arrows, Delete, Home, ...).
int pressCode(const KeyEvent& k) {
    if (k.key == Key::Char) return k.ch;
    if (k.key == Key::Backspace) return kBackspace;
    return -1;
}

// Ctrl+H and DEL typed as characters are the Backspace key.
KeyEvent normalised(KeyEvent k) {
    if (k.key == Key::Char && !k.alt && (k.ch == kBackspace || k.ch == 127)) {
        k.key = Key::Backspace;
        k.ch = 0;
    }
    return k;
}

}  // namespace

void KeyRouter::route(Window& w, const KeyEvent& key) {
    KeyEvent k = normalised(key);
    Control* focused = w.focused();
    // The stages run before the test for a focused control, so Tab, Alt keys and the default and
    // cancel buttons work even when nothing has the focus.
    if (routeTab(w, focused, k) || routeAccess(w, focused, k) || routeEnter(w, focused, k) ||
        routeEsc(w, focused, k) || !focused)
        return;
    int code = pressCode(k);
    if (code < 0) focused->handleKey(k);
    else pressAndDeliver(*focused, k, code);
}

bool KeyRouter::routeTab(Window& w, Control* focused, const KeyEvent& k) {
    if (k.key != Key::Tab && k.key != Key::BackTab) return false;
    bool forward = k.key == Key::Tab && !k.shift;
    if (focused) focused->closeOverlay();
    if (Control* next = nextFocusable(w, focused, forward)) app_.setFocus(*next);
    return true;
}

bool KeyRouter::routeAccess(Window& w, Control* focused, const KeyEvent& k) {
    if (k.key != Key::Char || k.ch <= ' ') return false;
    if (k.alt) {
        // An Alt character is claimed whether or not an access key matches; a bare one is claimed
        // only when fireAccessKey returns true, and otherwise goes on as typing.
        fireAccessKey(app_, w, k.ch);
        return true;
    }
    return takesBareAccessKeys(focused) && fireAccessKey(app_, w, k.ch);
}

bool KeyRouter::routeEnter(Window& w, Control* focused, const KeyEvent& k) {
    if (k.key != Key::Enter) return false;
    if (focused && focused->usesEnter()) {
        pressAndDeliver(*focused, k, kEnter);
    } else if (CommandButton* b = w.defaultButton(); clickable(b)) {
        b->click();
    } else if (focused) {
        pressAndDeliver(*focused, k, kEnter);
    }
    return true;
}

bool KeyRouter::routeEsc(Window& w, Control* focused, const KeyEvent& k) {
    if (k.key != Key::Esc) return false;
    // Closing the drop-down uses up the key, so one Esc does not also click the cancel button.
    if (focused && focused->closeOverlay()) return true;
    if (CommandButton* b = w.cancelButton(); clickable(b)) {
        b->click();
    } else if (focused) {
        pressAndDeliver(*focused, k, kEsc);
    }
    return true;
}

void KeyRouter::pressAndDeliver(Control& c, KeyEvent k, int code) {
    Window& w = c.window();
    int after = app_.raiseKeyPress(c, code);
    // The handler may have closed the window and destroyed c with it, so w is fetched before the
    // call and checked before c is used again.
    if (after == 0 || !app_.isLive(w)) return;
    // A handler may turn the key into another character.
    if (after != code && k.key == Key::Char) k.ch = static_cast<std::uint8_t>(after);
    c.handleKey(k);
}

}  // namespace tk
