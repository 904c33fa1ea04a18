/*
 * Holds the help text for the keys as constant tables: an array of rows for a window, or for two
 * that share one, and kWindows, which ties the arrays to window names and titles. registerKeys
 * walks the whole table through AllWindowKeys to install F1, and KeysOf then finds the entry whose
 * rows the box lays out. The data is static, so the spans and pointers handed out stay valid for
 * the whole run. The rows are only text: a key's behaviour lives in the window's handlers, and a
 * change there needs its row changed here by hand.
 */
#include "KEYS/keys_table.h"

#include "toolkit/names.h"

namespace qv {

namespace {

// Shared by the main window and the JukeBox, which copy these rows by index; a third row would
// have to be added to both tables as well.
constexpr KeyHelp kRun[] = {
    {"Ctrl+C", "during a player run, the JukeBox's opening message or a pause between its songs: end the player (and a running JukeBox), not Quorvane; in the windows: end Quorvane"},
    {"Ctrl+\\", "during a player run: end a player that ignores Ctrl+C (a running JukeBox goes on with the next "
                "song); a player that ignores both is ended by quorvane --next typed in another terminal"},
};

// One wording for Ctrl+O in both tables that list it. Adjacent literals join without a gap, hence
// the space before the closing quote.
constexpr const char* kConsole =
    "show the terminal's own screen, as the last player or DOS shell left it (before any, the screen "
    "Quorvane was started from), until any key; then the window again, unchanged";

// KeyRows pads a key to 21 columns, which leaves 49 of the box's 70 for the description. "Tab,
// Shift+Tab" (14 characters) fits beside its text; "Up, Down, PgUp, PgDn, Home, End" (31) takes a
// row to itself.
constexpr KeyHelp kMain[] = {
    {"Tab, Shift+Tab", "next or previous control"},
    {"Enter", "file list: play the selected file; directory list: open the highlighted directory; "
              "a button: press it; elsewhere: press the highlighted default button"},
    {"Up, Down, PgUp, PgDn, Home, End", "move in a list"},
    {"letters", "in a list: go to the next name that starts with what is typed"},
    {"Alt+letter", "the coloured letter of a caption: press that button or go to that list"},
    {"letter", "while a button has the focus: the same as Alt+letter"},
    {"Alt+Down, F4", "Player Config, Drives: open the drop-down list; arrows move, Enter chooses, Esc closes"},
    {"Insert", "file list: queue the selected file and select the next; directory list: queue the files "
               "of the directory and of its subdirectories"},
    {"Ctrl+O", kConsole},
    {"F1", "this list of keys"},
    {"F2", "the settings (quorvane.ini)"},
    {"Ctrl+L", "draw the screen anew"},
    {"mouse", "click to select or press, double-click a file to play it or a directory to open it; the wheel scrolls"},
    kRun[0],
    kRun[1],
};

constexpr KeyHelp kJBox[] = {
    {"Tab, Shift+Tab", "next or previous control"},
    {"Up, Down, PgUp, PgDn, Home, End", "move in the queue"},
    {"Enter", "the queue, once Play is the default button: play the queue; a button: press it"},
    {"Esc", "Exit: close the window; a queue stays for the next opening"},
    {"Alt+letter", "press that button, tick or clear Loop, or go to the queue"},
    {"Space", "Loop: tick or clear it"},
    {"Ctrl+Up, Ctrl+Down", "move the selected entry up or down the queue"},
    {"Ctrl+R", "shuffle the queue"},
    {"Ctrl+O", kConsole},
    {"F1", "this list of keys"},
    {"any key", "between two songs of a JukeBox run: stop the JukeBox"},
    kRun[0],
    kRun[1],
};

// Enter differs by field because the startup path makes Browse the default button while it has the
// focus and gives the default back to OK on leaving. Upper-casing happens when OK writes the
// slots, not while typing.
constexpr KeyHelp kOptions[] = {
    {"Tab, Shift+Tab", "next or previous field or button"},
    {"Alt+letter", "go to that field, press that button, or tick or clear Default Set"},
    {"typing", "the field's text; program, mask and path are stored in upper case"},
    {"Left, Right, Home, End", "move in the field; with Shift, select"},
    {"Backspace, Delete", "delete before or at the cursor"},
    {"Space", "Default Set: tick or clear it"},
    {"Enter", "Startup Path: choose a directory, as Browse does; elsewhere: OK"},
    {"Esc", "Cancel"},
    {"F1", "this list of keys"},
};

// The table is constant and cannot follow the long-names setting, so the first row describes both
// cases. After the beep the dialog stays open with the text for correction.
constexpr KeyHelp kRename[] = {
    {"typing", "the new name: with long-names off, the characters of a DOS name, 12 at most, in upper case; "
               "with long-names on, any character but /, up to 255 bytes, case kept"},
    {"Left, Right, Home, End", "move in the name; with Shift, select"},
    {"Backspace, Delete", "delete before or at the cursor"},
    {"Enter", "OK: rename the file; a beep when the name is refused"},
    {"Esc", "Cancel"},
    {"Tab, Shift+Tab", "next or previous control"},
    {"F1", "this list of keys"},
};

constexpr KeyHelp kKill[] = {
    {"Tab, Shift+Tab", "Delete or Cancel"},
    {"Enter", "press the focused button: Cancel as the dialog opens"},
    {"Esc", "Cancel"},
    {"F1", "this list of keys"},
};

// Serves both uses of the window, moving a file and picking a startup directory. Enter acts on the
// open directory, not the highlighted one, so Space has to come first to go into a highlighted
// directory.
constexpr KeyHelp kMove[] = {
    {"Tab, Shift+Tab", "next or previous control"},
    {"Up, Down, PgUp, PgDn, Home, End", "move in the directory list"},
    {"Space", "open the highlighted directory"},
    {"Enter", "Move: move the file into the open directory (or choose it, for a Startup Path)"},
    {"Alt+D", "go to the directory list"},
    {"Alt+Down, F4", "the drives: open the drop-down list"},
    {"Esc", "Cancel"},
    {"F1", "this list of keys"},
};

// The error box and the About box.
constexpr KeyHelp kOkOnly[] = {
    {"Enter", "OK: close the box"},
    {"Esc", "nothing: only OK closes the box"},
    {"F1", "this list of keys"},
};

constexpr KeyHelp kSettings[] = {
    {"Tab, Shift+Tab", "next or previous control"},
    {"Alt+letter", "tick or clear that setting, or go to Hold after play"},
    {"Space", "tick or clear the focused setting"},
    {"Alt+Down, F4", "Hold after play: open the list; arrows move, Enter chooses"},
    {"Enter", "OK: save the settings in quorvane.ini and use them"},
    {"Esc", "Cancel: leave the settings and the file as they were"},
    {"F1", "this list of keys"},
};

// F1 inside the box refills its list with these rows instead of opening a second box.
constexpr KeyHelp kKeys[] = {
    {"Up, Down, PgUp, PgDn, Home, End", "scroll the list"},
    {"Enter, Esc", "OK: close the box"},
    {"F1", "the keys of this box"},
};

// The first column is the name registerKeys installs the F1 handler under and KeysOf compares; the
// second follows "Keys: " in the box's caption. A window without an entry here gets no F1 from
// registerKeys.
constexpr WindowKeys kWindows[] = {
    {"Dulvo1", "Main window", kMain},
    {"JBox", "JukeBox", kJBox},
    {"Options1", "Player Set editor (Setup)", kOptions},
    {"RName", "Rename", kRename},
    {"Kill1", "Delete", kKill},
    {"Move1", "Move", kMove},
    {"Err_1", "Error box", kOkOnly},
    {"About2", "About box", kOkOnly},
    {"Prefs", "Settings (F2)", kSettings},
    {"Keys", "Keys box (F1)", kKeys},
};

}  // namespace

std::span<const WindowKeys> AllWindowKeys() { return kWindows; }

// The result points into kWindows, so the caller does not own it. On nullptr ShowKeysOf returns
// without opening the box.
const WindowKeys* KeysOf(std::string_view window) {
    for (const WindowKeys& w : kWindows)
        if (tk::sameName(w.window, window)) return &w;
    return nullptr;
}

}  // namespace qv
