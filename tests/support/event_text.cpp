/*
 * Writes an input event as a short string. eventText chooses by type, leaving keys to keyText and
 * mouse events to mouseText; both take words from tables indexed by enum value.
 */
#include "support/event_text.h"

namespace qvtest {

namespace {

const char* keyName(tk::Key k) {
    // The order must follow tk::Key: a key added in its middle shifts every name after it.
    static const char* const names[] = {
        "none", "char", "enter", "esc", "tab", "backtab", "backspace", "delete", "insert",
        "up", "down", "left", "right", "home", "end", "pgup", "pgdn",
        "f1", "f2", "f3", "f4", "f5", "f6", "f7", "f8", "f9", "f10", "f11", "f12"};
    return names[static_cast<int>(k)];
}

std::string mouseText(const tk::MouseEvent& m) {
    static const char* const actions[] = {"press", "release", "wheelup", "wheeldown", "drag"};
    std::string s = actions[static_cast<int>(m.action)];
    // Press and Release have the lowest values, so wheel turns and drags are written without a
    // button.
    if (m.action <= tk::MouseEvent::Action::Release) s += " " + std::to_string(m.button);
    return s + " @" + std::to_string(m.row) + "," + std::to_string(m.col);
}

}  // namespace

std::string keyText(const tk::KeyEvent& k) {
    std::string s;
    if (k.ctrl) s += "ctrl+";
    if (k.shift) s += "shift+";
    if (k.alt) s += "alt+";
    if (k.key != tk::Key::Char) return s + keyName(k.key);
    // A space is left to the number form: 32 gives "#32", while 97 gives "'a'".
    if (k.ch > 32 && k.ch < 127) return s + "'" + std::string(1, char(k.ch)) + "'";
    return s + "#" + std::to_string(k.ch);
}

std::string eventText(const tk::InputEvent& e) {
    switch (e.type) {
        case tk::InputEvent::Type::Key: return keyText(e.key);
        case tk::InputEvent::Type::Mouse: return mouseText(e.mouse);
        case tk::InputEvent::Type::Resize:
            return "resize " + std::to_string(e.rows) + "x" + std::to_string(e.cols);
        case tk::InputEvent::Type::Interrupt: return "interrupt";
        case tk::InputEvent::Type::Ready: return "ready";
    }
    return "?";
}

}  // namespace qvtest
