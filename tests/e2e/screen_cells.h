#pragma once
// Reading the program's 80 x 25 screen off a PtyTerminal: cells by column, and the places of the
// main window's lists as src/forms/Dulvo1.toml lays them out (a control in a frame starts one row
// and one column inside the frame's border). In a larger terminal the 80 x 25 screen is centred,
// and ScreenOrigin moves every place by that offset.
#include <filesystem>
#include <string>
#include <vector>

#include "support/pty_terminal.h"

namespace qvtest {

struct ScreenOrigin {
    int top = 0, left = 0;
};

// `width` cells of terminal row r from column c, one character per cell (UTF-8).
std::string cellText(const PtyTerminal& t, int r, int c, int width);
std::string trimmedRight(std::string s);

// The main window on the 80 x 25 screen.
namespace dulvo1 {
constexpr int kListTop = 5, kListRows = 15;    // File1 and Dir2
constexpr int kFileCol = 32, kFileWidth = 21;  // File1
constexpr int kDirCol = 55, kDirWidth = 23;    // Dir2
constexpr int kHelpRow = 23, kHelpCol = 2, kHelpWidth = 77;  // MnHelp
}  // namespace dulvo1

// A list's rows as shown, without trailing blanks.
std::vector<std::string> listRows(const PtyTerminal& t, ScreenOrigin o, int top, int col,
                                  int width, int rows);
std::vector<std::string> fileListRows(const PtyTerminal& t, ScreenOrigin o = {});
std::vector<std::string> dirListRows(const PtyTerminal& t, ScreenOrigin o = {});
std::string helpLine(const PtyTerminal& t, ScreenOrigin o = {});

// The rows of Dir2 for an open directory with no subdirectories: "C:\", then each part of the
// path one column further in.
std::vector<std::string> dirListFor(const std::filesystem::path& host);

}  // namespace qvtest
