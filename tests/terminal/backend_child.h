#pragma once
// The program that the terminal backend's tests run in a pseudo-terminal: this test binary
// itself, started again with kBackendChildVariable set. Before any test runs it takes over the
// terminal with an TerminalBackend, shows sampleScreen() with the last event written on row 0,
// and acts on some keys:
//   F2   suspend; clear the console, print "suspended" + e-acute; print "got <key>" for each key
//        that pollKey() takes, until 'r'; then resume
//   F3   bell
//   F8   a thousand bells before the next present
//   F4   the cursor shown at row 5, column 10
//   F5   suspend, run `stty raw -echo` as a careless child would, resume
//   F6   suspend; clear the console, print "held", hold the console until a key; resume
//   F7   hold the console (the terminal's own screen) until a key, with the screen up
//   F9   suspend, leave the terminal non-blocking as a careless child would, resume; row 3 then
//        says "blocking again" or "left non-blocking"
//   F11  row 4 shows "seen: " and every event that came before it (since the last F11)
//   Ctrl+L  repaint
//   F10  end (exit status 0)
// A construction failure prints its message and exits with status 1.
#include "display/cell_screen.h"

namespace backendchild {

constexpr const char* kBackendChildVariable = "QV_BACKEND_CHILD";
constexpr const char* kNotice = "This needs a terminal of at least 80 x 24";

// Row 1 "┌──┐" white on blue; row 2 "☺↑⌂é" yellow on red; row 3 "x" black on bright blue;
// rows 5-22 dense text (black on cyan) so that a full repaint is much larger than a change;
// row 24 "bottom" in the terminal's own colours.
tk::CellScreen sampleScreen();

}  // namespace backendchild
