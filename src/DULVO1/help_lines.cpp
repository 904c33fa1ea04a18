#include <array>
#include <string>

#include "DULVO1/main_window.h"
#include "forms/Dulvo1.h"

namespace qv {

namespace {

void SetHelpLine(const std::string& text) { Dulvo1::MnHelp().setCaption(text); }

// Enter plays only where a file is what the user is looking at.
void PlayIsDefault(bool on) { Dulvo1::Command1(0).setDefault(on); }

}  // namespace

void Command1GotFocus(int index) {
    static const std::array<const char*, 10> help = {
        "Play selected file.",
        "Queue selected file to the JukeBox.",
        "Move selected file to another directory.",
        "Delete selected file from disk.",
        "Rename selected file.",
        "Show JukeBox module control.",
        "Change Options (i.e., command line, switches, etc.).",
        "About Quorvane v1.40 and the author.",
        "Shell out to DOS. Type EXIT to return.",
        "Exit Quorvane v1.40",
    };
    SetHelpLine(help.at(static_cast<std::size_t>(index)));
}

void Dir2GotFocus() {
    SetHelpLine("Select current working directory.  Double-click or ENTER to select.");
    PlayIsDefault(false);
}

void Drive1GotFocus() {
    // Codes 25 and 24 of the display code page: a down and an up arrow.
    SetHelpLine("Select current working drive. Alt + \x19\x18 for drop-down list.");
    PlayIsDefault(false);
}

void File1GotFocus() {
    SetHelpLine("Select file to play. Hit ENTER, PLAY button, or double-click to start play.");
    if (Dulvo1::File1().enabled()) PlayIsDefault(true);
}

// The Player Config box keeps the help line it finds.
void Cmb1GotFocus() { PlayIsDefault(false); }

}  // namespace qv
