/*
 * Reads a terminal type's terminfo entry once into strings, numbers and flags for the backend and
 * painter. Fixed strings and the sixteen colours of each ground are made at load; moves, repeats,
 * erases and scroll regions are formatted at each call, for which the description is kept.
 */
#include "terminal/terminal_caps.h"

namespace term {

namespace {

// The colour string for one colour: the ANSI form (setaf) where the terminal has it, else the
// older one (setf), whose colours count blue before red.
std::string colorString(const terminfo::Description& d, const char* ansi, const char* older, short c) {
    const std::string a = d.string(ansi);
    if (!a.empty()) return d.format(a, c);
    const int low = c & 7;
    // Bits 0 and 2 trade places, bit 3 stays: 1 becomes 4, 3 becomes 6, 12 becomes 9.
    const int swapped = (c & 8) | ((low & 1) << 2) | (low & 2) | ((low & 4) >> 2);
    return d.format(d.string(older), swapped);
}

}  // namespace

std::optional<TerminalCaps> TerminalCaps::load(const char* type) {
    std::shared_ptr<const terminfo::Description> d = terminfo::Description::load(type);
    if (!d) return std::nullopt;
    TerminalCaps c;
    c.terminal_ = d;
    c.cup_ = d->string("cup");
    c.csr_ = d->string("csr");
    c.colors = d->number("colors", 0);
    c.defaultRows = d->number("lines", 24);
    c.defaultCols = d->number("cols", 80);
    c.autoMargin = d->flag("am");
    c.lateWrap = d->flag("xenl");
    c.backColorErase = d->flag("bce");
    c.rep = d->string("rep");
    c.ech = d->string("ech");
    c.clear = d->string("clear");
    // The fallback homes the cursor before erasing, as the painter counts on row 0, column 0 after
    // a clear.
    if (c.clear.empty()) c.clear = "\x1b[H\x1b[2J";
    c.reset = d->string("sgr0");
    c.originalColors = d->string("op");
    c.bold = d->string("bold");
    c.dim = d->string("dim");
    c.reverse = d->string("rev");
    c.acsOn = d->string("smacs");
    c.acsOff = d->string("rmacs");
    c.acsEnable = d->string("enacs");
    c.insertOff = d->string("rmir");
    c.cursorOn = d->string("cnorm");
    c.cursorOff = d->string("civis");
    c.enterScreen = d->string("smcup");
    c.leaveScreen = d->string("rmcup");
    c.keypadOff = d->string("rmkx");
    c.ring = d->string("bel");
    const std::string pairs = d->string("acsc");
    // Each pair is a line-drawing character's name, then the byte that draws it; an odd last byte
    // is dropped, and names from 128 up are skipped.
    for (std::size_t i = 0; i + 1 < pairs.size(); i += 2)
        if (static_cast<unsigned char>(pairs[i]) < 128) c.acs[static_cast<unsigned char>(pairs[i])] = pairs[i + 1];
    for (short k = 0; c.colors > 0 && k < 16; ++k) {
        c.fore_[k] = colorString(*d, "setaf", "setf", k);
        c.back_[k] = colorString(*d, "setab", "setb", k);
    }
    return c;
}

std::string TerminalCaps::moveTo(int row, int col) const { return terminal_->format(cup_, row, col); }

std::string TerminalCaps::repeat(char c, int count) const {
    // Through unsigned char, so that a byte from 0x80 up is not passed as a negative number.
    return terminal_->format(rep, static_cast<unsigned char>(c), count);
}

std::string TerminalCaps::eraseChars(int count) const { return terminal_->format(ech, count); }

std::string TerminalCaps::scrollRegion(int top, int bottom) const { return terminal_->format(csr_, top, bottom); }

}  // namespace term
