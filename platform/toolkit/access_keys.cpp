/*
 * Walks the window's tab order for controls with the wanted letter and lets act() focus, click or
 * toggle; the first that can act ends the search.
 */
#include "access_keys.h"

#include "focus_order.h"
#include "letter_case.h"
#include "toolkit/application.h"
#include "toolkit/check_box.h"
#include "toolkit/command_button.h"

namespace tk {

namespace {

bool act(Application& app, Window& w, Control& c) {
    if (auto* b = dynamic_cast<CommandButton*>(&c)) {
        if (!b->canFocus()) return false;
        app.setFocus(*b);
        // setFocus runs LostFocus and GotFocus handlers, which may unload the window: the click is
        // then dropped, but the key still counts as used.
        if (app.isLive(w)) b->click();
        return true;
    }
    if (auto* box = dynamic_cast<CheckBox*>(&c)) {
        if (!box->canFocus()) return false;
        app.setFocus(*box);
        if (app.isLive(w)) box->setValue(1 - box->value());
        return true;
    }
    if (c.focusable()) {
        if (!c.canFocus()) return false;
        app.setFocus(c);
        return true;
    }
    if (!c.usable()) return false;
    Control* next = nextFocusable(w, &c, true);
    if (next) app.setFocus(*next);
    return next != nullptr;
}

}  // namespace

bool fireAccessKey(Application& app, Window& w, std::uint8_t letter) {
    std::uint8_t want = upperLetter(letter);
    for (Control* c : w.tabOrder()) {
        char key = c->accessKey();
        // act() refuses only before moving the focus, so no focus handler has run when the walk
        // goes on to a later control with the same letter.
        if (key && upperLetter(static_cast<std::uint8_t>(key)) == want && act(app, w, *c)) return true;
    }
    return false;
}

}  // namespace tk
