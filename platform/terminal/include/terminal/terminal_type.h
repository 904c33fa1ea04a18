#pragma once
// Whether terminfo describes a terminal type. Asked before ncurses takes the terminal: newterm
// keeps an allocation that nothing frees when it does not know the type. (Not in namespace term:
// term.h, which this needs, declares a struct term.)
namespace terminfo {

bool typeKnown(const char* type);

}  // namespace terminfo
