/*
 * Looks up terminal capabilities by name and returns strings ready to send, with padding marks
 * removed. The library keeps one current terminal for the process, so each lookup first selects
 * the one its Description owns.
 */
#include "terminal/terminfo_db.h"

#include <term.h>
#include <unistd.h>

#include <cstring>

namespace terminfo {

namespace {

// tigetstr answers null for an absent capability and -1 for a name that is not a string
// capability.
bool present(const char* s) { return s != nullptr && s != reinterpret_cast<const char*>(-1); }

std::string unpadded(const char* s) {
    if (!present(s)) return {};
    std::string out;
    for (const char* p = s; *p != '\0'; ++p) {
        // A delay such as "$<5>" is skipped, so "ab$<5>c" gives "abc"; a "$<" with no closing ">"
        // is kept as text.
        const char* close = p[0] == '$' && p[1] == '<' ? std::strchr(p, '>') : nullptr;
        if (close != nullptr) {
            p = close;
        } else {
            out += *p;
        }
    }
    return out;
}

}  // namespace

std::shared_ptr<const Description> Description::load(const char* type) {
    int status = 0;
    // With a status pointer, setupterm reports failure by its result instead of ending the
    // program.
    if (type == nullptr || setupterm(type, STDOUT_FILENO, &status) != 0) return nullptr;
    return std::shared_ptr<const Description>(new Description(cur_term));
}

Description::~Description() { del_curterm(static_cast<TERMINAL*>(terminal_)); }

// The tigetstr family reads the current terminal.
void Description::select() const { set_curterm(static_cast<TERMINAL*>(terminal_)); }

std::string Description::string(const char* name) const {
    select();
    return unpadded(tigetstr(name));
}

bool Description::flag(const char* name) const {
    select();
    return tigetflag(name) > 0;
}

int Description::number(const char* name, int otherwise) const {
    select();
    const int n = tigetnum(name);
    // Absent and non-numeric names give negative results; these and zero yield the fallback.
    return n > 0 ? n : otherwise;
}

std::string Description::format(const std::string& capability, int first, int second) const {
    if (capability.empty()) return {};
    select();
    return unpadded(tiparm(capability.c_str(), first, second));
}

}  // namespace terminfo
