// Apart from the backend: term.h defines names such as bell and lines as macros.
#include "terminal/terminal_type.h"

#include <curses.h>
#include <term.h>
#include <unistd.h>

namespace terminfo {

bool typeKnown(const char* type) {
    int status = 0;
    if (setupterm(type, STDOUT_FILENO, &status) != OK) return false;
    del_curterm(cur_term);
    return true;
}

}  // namespace terminfo
