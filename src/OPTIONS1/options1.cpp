// The Player Set editor. It reads and writes only the main window's six current-set slots and
// tells the main window by its tag how to save: "" nothing, "0" the current set, "1" a new set.
#include "OPTIONS1/options1.h"

#include <array>
#include <string>

#include "DULVO1/playersets/number_text.h"
#include "GLOBAL/launcher_steps.h"
#include "msdos/cp850.h"
#include "program.h"
#include "toolkit/check_box.h"
#include "toolkit/combo_box.h"
#include "toolkit/command_button.h"
#include "toolkit/dir_list.h"
#include "toolkit/label.h"
#include "toolkit/text_box.h"

namespace qv {

namespace {

using tk::Event;

enum Button { kBrowse = 0, kOk = 1, kCancel = 2, kCreate = 3 };

constexpr const char* kDuplicateStart = "The Player Set you specified is already defined.  Please ";
constexpr const char* kDuplicateEnd = "choose another name for the set you are defining.";

// The control behind each slot, in slot order, and how its value is written back.
enum class Form { UpperCased, AsTyped, Number };
struct SlotField {
    const char* control;
    Form form;
};
constexpr std::array<SlotField, 6> kSlots{{
    {"CmdLine", Form::UpperCased},
    {"FMask", Form::UpperCased},
    {"Switches", Form::AsTyped},
    {"txtName", Form::AsTyped},
    {"chkOptions", Form::Number},
    {"txtDir", Form::UpperCased},
}};

tk::Window& editor(tk::Application& app) { return app.form("Options1"); }
tk::TextBox& box(tk::Application& app, const char* name) {
    return editor(app).get<tk::TextBox>(name);
}
tk::CommandButton& button(tk::Application& app, int index) {
    return editor(app).get<tk::CommandButton>("OpCmdBut", index);
}
tk::CheckBox& defaultBox(tk::Application& app) {
    return editor(app).get<tk::CheckBox>("chkOptions");
}
tk::Label& slot(tk::Application& app, int index) {
    return app.form("Dulvo1").get<tk::Label>("lblOptns", index);
}
bool createMode(tk::Application& app) { return button(app, kCreate).tag() == "x"; }

void onLoad(tk::Application& app) {
    for (int i = 0; i < static_cast<int>(kSlots.size()); ++i) {
        const std::string& text = slot(app, i).caption();
        if (kSlots[i].form == Form::Number) defaultBox(app).setValue(ToInteger16(TextNumber(text)));
        else box(app, kSlots[i].control).setText(text);
    }
}

std::string fieldText(tk::Application& app, const SlotField& f) {
    switch (f.form) {
        case Form::Number: return NumberText(defaultBox(app).value());
        case Form::UpperCased: return msdos::upcase(box(app, f.control).text());
        case Form::AsTyped: break;
    }
    return box(app, f.control).text();
}

void writeSlots(tk::Application& app) {
    for (int i = 0; i < static_cast<int>(kSlots.size()); ++i) {
        slot(app, i).setCaption(fieldText(app, kSlots[i]));
    }
}

void onOk(tk::Application& app) {
    editor(app).setTag("0");
    if (createMode(app)) {
        if (IsNewSetName(box(app, "txtName").text())) {
            button(app, kCreate).setTag("");
            editor(app).setTag("1");
        } else {
            // Create mode stays on, so nothing is written back.
            ShowError("Player Set Name Duplicate", std::string(kDuplicateStart) + kDuplicateEnd);
        }
    }
    if (!createMode(app)) writeSlots(app);
    app.hide("Options1");
}

// A new set starts empty but for the startup path of the set that was shown.
void onCreate(tk::Application& app) {
    button(app, kCreate).setTag("x");
    for (const char* name : {"CmdLine", "FMask", "Switches", "txtName"}) box(app, name).setText("");
    defaultBox(app).setValue(0);
    box(app, "CmdLine").setFocus();
}

// The picker starts in the main window's directory, not in the typed path.
void onBrowse(tk::Application& app) {
    box(app, "txtDir").setFocus();
    app.showModal("Move1");
    tk::Window& picker = app.form("Move1");
    if (picker.tag() == "x") box(app, "txtDir").setText(picker.get<tk::DirList>("dirMove").path());
    app.unload("Move1");
}

void onButton(tk::Application& app, int index) {
    switch (index) {
        case kBrowse: onBrowse(app); break;
        case kOk: onOk(app); break;
        case kCancel: app.hide("Options1"); break;
        case kCreate: onCreate(app); break;
        default: break;
    }
}

void help(tk::Application& app, const char* text) {
    editor(app).get<tk::Label>("OpHelp").setCaption(text);
}

constexpr std::array<const char*, 4> kButtonHelp{
    "",
    "Apply Options changes to Player Set setup, if any.",
    "Abandon Options changes to Player Set setup, if any.",
    "Add a new Player Setup Set.",
};

// Enter applies the changes from every field but the startup path, where it opens the picker.
void registerFocus(tk::Application& app, tk::FormHandlers& h) {
    h.on("CmdLine", Event::GotFocus, [&app](int) {
        help(app, "Command line for music player -- e.g., GUSMOD[.EXE]");
        button(app, kOk).setDefault(true);
    });
    h.on("txtDir", Event::GotFocus, [&app](int) {
        help(app, "Startup directory for player set.");
        button(app, kBrowse).setDefault(true);
    });
    h.on("txtDir", Event::LostFocus, [&app](int) { button(app, kOk).setDefault(true); });
    struct Hint {
        const char* control;
        const char* text;
    };
    for (Hint hint : {Hint{"Switches", "Command line switches to pass to music player program."},
                      Hint{"txtName", "Name for player setup set. For display purposes only!"},
                      Hint{"FMask", "File mask for filenames to display in file list."},
                      Hint{"chkOptions", "Make current player setup set as default set."}}) {
        h.on(hint.control, Event::GotFocus, [&app, hint](int) { help(app, hint.text); });
    }
    h.on("OpCmdBut", Event::GotFocus, [&app](int index) {
        if (index >= 0 && index < static_cast<int>(kButtonHelp.size())) help(app, kButtonHelp[index]);
    });
}

}  // namespace

bool IsNewSetName(const std::string& name) {
    auto& list = app().form("Dulvo1").get<tk::ComboBox>("cmb1");
    for (int i = 0; i < list.listCount(); ++i) {
        if (list.item(i) == name) return false;
    }
    return true;
}

void registerOptions1(tk::Application& app) {
    tk::FormHandlers& h = app.handlers("Options1");
    h.onLoad([&app] { onLoad(app); });
    h.on("OpCmdBut", Event::Click, [&app](int index) { onButton(app, index); });
    registerFocus(app, h);
}

}  // namespace qv
