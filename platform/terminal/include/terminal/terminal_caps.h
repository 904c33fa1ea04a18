#pragma once
// What terminfo says of a terminal type: the strings the painter and the backend write, each
// without its padding delays, and the few numbers and flags they need, read once.
#include <array>
#include <memory>
#include <optional>
#include <string>

#include "terminal/terminfo_db.h"

namespace term {

class TerminalCaps {
public:
    // nullopt when terminfo does not know the type.
    static std::optional<TerminalCaps> load(const char* type);

    bool addressable() const { return !cup_.empty(); }  // the cursor can be placed anywhere
    std::string moveTo(int row, int col) const;  // cup; rows and columns from 0
    std::string scrollRegion(int top, int bottom) const;  // csr; empty where there is none
    const std::string& foreground(short color) const { return fore_.at(color); }  // 0-15
    const std::string& background(short color) const { return back_.at(color); }
    // rep: `count` copies of an ASCII character, the first included; empty where there is none.
    std::string repeat(char c, int count) const;
    // ech: blanks `count` cells from the cursor on, which stays where it is; empty where none.
    std::string eraseChars(int count) const;

    int colors = 0;             // 0: no colours
    // The size terminfo gives, for a terminal that does not say its own.
    int defaultRows = 24, defaultCols = 80;
    bool autoMargin = false;    // writing the last column wraps...
    bool lateWrap = false;      // ...but only at the next character (xenl)
    bool backColorErase = false;  // erasing fills with the current background (bce)
    std::string clear, reset, originalColors, bold, dim, reverse;
    std::string acsOn, acsOff, acsEnable, insertOff;
    std::string cursorOn, cursorOff, enterScreen, leaveScreen, keypadOff, ring;
    std::array<char, 128> acs{};  // the terminal's character for each ACS letter; 0 where none
    // The parameterised strings behind repeat and eraseChars, as terminfo has them (a test
    // empties one to paint for a terminal without it).
    std::string rep, ech;

private:
    TerminalCaps() = default;
    std::shared_ptr<const terminfo::Description> terminal_;
    std::string cup_, csr_;
    std::array<std::string, 16> fore_, back_;
};

}  // namespace term
