#pragma once
// Keys, mouse and resize events as the toolkit receives them from a backend.
#include <cstdint>

namespace tk {

enum class Key : std::uint8_t {
    None, Char, Enter, Esc, Tab, BackTab, Backspace, Delete, Insert,
    Up, Down, Left, Right, Home, End, PageUp, PageDown,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
};

struct KeyEvent {
    Key key = Key::None;
    std::uint8_t ch = 0;  // the CP850 code for Key::Char (Ctrl+letter gives 1 to 26)
    bool alt = false;
    bool ctrl = false;
    bool shift = false;
};

struct MouseEvent {
    // Drag: the pointer moved while the left button is down.
    enum class Action : std::uint8_t { Press, Release, WheelUp, WheelDown, Drag };
    Action action = Action::Press;
    int button = 0;  // 0 left, 1 middle, 2 right
    // Screen cell, 0-based, in the cell screen shown; a release or a drag may lie outside it, since
    // the button can go up anywhere in the terminal.
    int row = 0;
    int col = 0;
};

struct InputEvent {
    // Ready: the descriptor the backend was asked to watch has something to read.
    enum class Type : std::uint8_t { Key, Mouse, Resize, Interrupt, Ready };
    Type type = Type::Key;
    KeyEvent key;
    MouseEvent mouse;
    int rows = 0;  // Resize: the terminal's new size
    int cols = 0;
};

}  // namespace tk
