/*
 * Connects the main window's load, click, focus, change and key events to their handlers;
 * registerPlayerSets connects the set box's click.
 */
#include "DULVO1/dulvo1.h"
#include "DULVO1/main_window.h"
#include "forms/Dulvo1.h"

namespace qv {

void registerDulvo1() {
    using tk::Event;
    auto h = Dulvo1::handlers();
    h.onLoad(LoadDulvo1);
    h.on(Dulvo1::Command1, Event::Click, DoCommand);
    h.on(Dulvo1::Command1, Event::GotFocus, Command1GotFocus);
    h.on(Dulvo1::File1, Event::DblClick, [] { DoCommand(0); });
    h.on(Dulvo1::File1, Event::GotFocus, File1GotFocus);
    // ApplyPlayerSet relies on this when a startup directory changes the path, and calls
    // UpdateFileList itself only otherwise.
    h.on(Dulvo1::Dir2, Event::Change, UpdateFileList);
    h.on(Dulvo1::Dir2, Event::GotFocus, Dir2GotFocus);
    h.onKeyPress(Dulvo1::Dir2, Dir2KeyPress);
    h.on(Dulvo1::Drive1, Event::Change, Drive1Change);
    h.on(Dulvo1::Drive1, Event::GotFocus, Drive1GotFocus);
    h.on(Dulvo1::cmb1, Event::GotFocus, Cmb1GotFocus);
}

}  // namespace qv
