// The Player Set editor. It reads and writes only the main window's six current-set slots and
// tells the main window by its tag how to save: "" nothing, kTagSaveCurrent or kTagSaveNew.
#include "OPTIONS1/options1.h"

#include <array>
#include <string>

#include "DULVO1/playersets/number_text.h"
#include "DULVO1/playersets/set_slots.h"
#include "GLOBAL/error_dialog.h"
#include "GLOBAL/tags.h"
#include "forms/Dulvo1.h"
#include "forms/Move1.h"
#include "forms/Options1.h"
#include "msdos/cp850.h"

namespace qv {

namespace {

using tk::Event;

enum Button { kBrowse = 0, kOk = 1, kCancel = 2, kCreate = 3 };

constexpr const char* kDuplicateStart = "The Player Set you specified is already defined.  Please ";
constexpr const char* kDuplicateEnd = "choose another name for the set you are defining.";

// The control behind each slot, in slot order, and how its value is written back. The Number
// slot is the check box chkOptions; the others are text boxes.
enum class Form { UpperCased, AsTyped, Number };
using TextField = ControlRef<Options1, tk::TextBox>;
struct SlotField {
    TextField box;
    Form form;
};
constexpr std::array<SlotField, kSlotCount> kSlots{{
    {Options1::CmdLine, Form::UpperCased},
    {Options1::FMask, Form::UpperCased},
    {Options1::Switches, Form::AsTyped},
    {Options1::txtName, Form::AsTyped},
    {TextField{}, Form::Number},
    {Options1::txtDir, Form::UpperCased},
}};

tk::CommandButton& button(int index) { return Options1::OpCmdBut(index); }
bool createMode() { return button(kCreate).tag() == kTagDone; }

void onLoad() {
    for (std::size_t i = 0; i < kSlotCount; ++i) {
        const std::string& text = SlotLabel(Slot{i}).caption();
        if (kSlots[i].form == Form::Number) {
            Options1::chkOptions().setValue(ToInteger16(TextNumber(text)));
            Options1::chkOptions().setTag(text);  // until the box is clicked (below)
        } else {
            kSlots[i].box().setText(text);
        }
    }
}

// A check box shows 0 or 1, but another program may have written any number as the flag: one the
// user left untouched keeps the number it came with, so a 2 stays a 2 rather than becoming the
// default flag 1. Its tag holds that text until the box is clicked.
std::string numberSlot() {
    const tk::CheckBox& box = Options1::chkOptions();
    return box.tag().empty() ? NumberText(box.value()) : box.tag();
}

std::string fieldText(const SlotField& f) {
    switch (f.form) {
        case Form::Number: return numberSlot();
        case Form::UpperCased: return msdos::upcase(f.box().text());
        case Form::AsTyped: break;
    }
    return f.box().text();
}

void writeSlots() {
    for (std::size_t i = 0; i < kSlotCount; ++i) {
        SlotLabel(Slot{i}).setCaption(fieldText(kSlots[i]));
    }
}

void onOk() {
    Options1::window().setTag(kTagSaveCurrent);
    if (createMode()) {
        if (IsNewSetName(Options1::txtName().text())) {
            button(kCreate).setTag("");
            Options1::window().setTag(kTagSaveNew);
        } else {
            // Create mode stays on, so nothing is written back.
            ShowNameDuplicate();
        }
    }
    if (!createMode()) writeSlots();
    Options1::hide();
}

// A new set starts empty but for the startup path of the set that was shown.
void onCreate() {
    button(kCreate).setTag(kTagDone);
    for (TextField f : {Options1::CmdLine, Options1::FMask, Options1::Switches, Options1::txtName})
        f().setText("");
    Options1::chkOptions().setValue(0);
    Options1::chkOptions().setTag("");
    Options1::CmdLine().setFocus();
}

// Typing stops at the width the startup path is stored in; a picked directory with a longer path
// would be stored cut, naming some other directory or none, so it is refused and the typed path
// stays.
void takeStartupPath(const std::string& path) {
    tk::TextBox& box = Options1::txtDir();
    if (box.holds(path.size())) {
        box.setText(path);
        return;
    }
    ShowError("Startup Path Too Long", "A Player Set keeps a startup path of up to " + std::to_string(box.maxLength) +
                                           " characters.  Please choose a directory with a shorter path.");
}

// The picker starts in the main window's directory, not in the typed path.
void onBrowse() {
    Options1::txtDir().setFocus();
    Move1::showModal();
    if (Move1::window().tag() == kTagDone) takeStartupPath(Move1::dirMove().path());
    Move1::unload();
}

void onButton(int index) {
    switch (index) {
        case kBrowse: onBrowse(); break;
        case kOk: onOk(); break;
        case kCancel: Options1::hide(); break;
        case kCreate: onCreate(); break;
        default: break;
    }
}

void help(const char* text) { Options1::OpHelp().setCaption(text); }

constexpr std::array<const char*, 4> kButtonHelp{
    "",
    "Apply Options changes to Player Set setup, if any.",
    "Abandon Options changes to Player Set setup, if any.",
    "Add a new Player Setup Set.",
};

// Enter applies the changes from every field but the startup path, where it opens the picker.
void registerFocus(FormHandlersOf<Options1>& h) {
    h.on(Options1::CmdLine, Event::GotFocus, [] {
        help("Command line for music player -- e.g., GUSMOD[.EXE]");
        button(kOk).setDefault(true);
    });
    h.on(Options1::txtDir, Event::GotFocus, [] {
        help("Startup directory for player set.");
        button(kBrowse).setDefault(true);
    });
    h.on(Options1::txtDir, Event::LostFocus, [] { button(kOk).setDefault(true); });
    auto hint = [&h](auto control, const char* text) {
        h.on(control, Event::GotFocus, [text] { help(text); });
    };
    hint(Options1::Switches, "Command line switches to pass to music player program.");
    hint(Options1::txtName, "Name for player setup set. For display purposes only!");
    hint(Options1::FMask, "File mask for filenames to display in file list.");
    hint(Options1::chkOptions, "Make current player setup set as default set.");
    h.on(Options1::OpCmdBut, Event::GotFocus, [](int index) {
        if (index >= 0 && index < static_cast<int>(kButtonHelp.size())) help(kButtonHelp[index]);
    });
}

}  // namespace

bool IsNewSetName(const std::string& name) {
    const tk::ComboBox& list = Dulvo1::cmb1();
    for (int i = 0; i < list.listCount(); ++i) {
        if (list.item(i) == name) return false;
    }
    return true;
}

void ShowNameDuplicate() {
    ShowError("Player Set Name Duplicate", std::string(kDuplicateStart) + kDuplicateEnd);
}

void registerOptions1() {
    auto h = Options1::handlers();
    h.onLoad(onLoad);
    h.on(Options1::OpCmdBut, Event::Click, onButton);
    h.on(Options1::chkOptions, Event::Click, [] { Options1::chkOptions().setTag(""); });
    registerFocus(h);
}

}  // namespace qv
