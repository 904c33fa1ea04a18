#pragma once
// Every key of each window, the keys its original had and those this program adds, in the words
// the Keys box (F1) shows them. The README's and the man page's tables of keys say the same, row
// for row (a test holds them to it).
#include <span>
#include <string_view>

namespace qv {

struct KeyHelp {
    const char* key;
    const char* what;
};

struct WindowKeys {
    const char* window;  // the window's name, as its description gives it
    const char* title;   // its name for the user
    std::span<const KeyHelp> keys;
};

// The windows in the order the documents list them.
std::span<const WindowKeys> AllWindowKeys();

// The keys of a window (its name ignoring case); nullptr for a window without a table.
const WindowKeys* KeysOf(std::string_view window);

}  // namespace qv
