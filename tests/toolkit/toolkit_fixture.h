#pragma once
// A toolkit on the headless backend with small window descriptions written in the tests, a
// manual clock (double-clicks), a DOS view of its own (the shipped drives until a test gives
// others) and an event log filled by recording handlers.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "dos/view_scopes.h"
#include "form_reader/form_reader.h"
#include "msdos/clock.h"
#include "msdos/cp850.h"
#include "msdos/dos_view.h"
#include "msdos_testing/manual_clock.h"
#include "toolkit/application.h"
#include "toolkit/headless_backend.h"
#include "toolkit/window.h"

namespace tktest {

class ToolkitTest : public ::testing::Test {
protected:
    // The lists made from now on show these drives, with the process's working directory
    // current where a drive holds it.
    msdos::DosView& useDrives(msdos::DriveTable table) {
        dosView = msdos::DosView(std::move(table));
        return dosView;
    }

    // A form from its TOML, which names it name; its source is named "<name>.toml".
    void addForm(const std::string& name, const std::string& toml) {
        app.addDescription(tk::parseDescription(toml, name + ".toml"));
    }
    tk::Window& form(std::string_view name) { return app.form(name); }
    template <class T>
    T& get(std::string_view formName, std::string_view control, int index = -1) {
        return form(formName).get<T>(control, index);
    }

    // Handlers that log "control(index) event" for each listed event of each control.
    void record(const std::string& formName, const std::vector<std::string>& controls,
                const std::vector<tk::Event>& events = {tk::Event::Click, tk::Event::DblClick,
                                                        tk::Event::Change, tk::Event::GotFocus,
                                                        tk::Event::LostFocus}) {
        for (const std::string& c : controls)
            for (tk::Event e : events)
                app.handlers(formName).on(c, e, [this, c, e](int index) { log.push_back(entry(c, index, e)); });
    }
    void recordKeys(const std::string& formName, const std::string& control) {
        app.handlers(formName).onKeyPress(control, [this, control](int, int& code) {
            log.push_back(control + " key " + std::to_string(code));
        });
    }
    static std::string entry(const std::string& c, int index, tk::Event e) {
        static const char* names[] = {"click", "dblclick", "change", "gotfocus", "lostfocus"};
        std::string who = index < 0 ? c : c + "(" + std::to_string(index) + ")";
        return who + " " + names[static_cast<int>(e)];
    }

    // Dispatches the script until it is empty; true when it ran out inside a modal display.
    bool run() {
        try {
            while (!backend.events.empty()) app.dispatchOne(std::chrono::milliseconds(0));
        } catch (const tk::InputExhausted&) {
            return true;
        }
        return false;
    }
    void press(tk::Key k, bool shift = false) {
        backend.key(k, false, shift);
        run();
    }
    void typeKeys(std::string_view text) {
        backend.type(text);
        run();
    }
    void altKey(char letter) {
        backend.alt(letter);
        run();
    }
    void clickAt(int row, int col) {
        backend.click(row, col);
        run();
    }
    void clickControl(tk::Control& c, int row = 0, int col = 0) {
        clickAt(c.screenRow() + row, c.screenCol() + col);
    }

    // The screen as drawn now.
    const tk::CellScreen& screen() {
        app.draw();
        return app.screen();
    }
    std::string rowText(int row) { return screen().rowText(row); }
    std::string rowUtf8(int row) { return msdos::cp850ToUtf8(rowText(row)); }
    // The text drawn at (row, col), n cells.
    std::string textAt(int row, int col, int n) { return rowText(row).substr(col, n); }

    bool focusIs(std::string_view name, int index = -1) {
        tk::Control* f = app.focused();
        return f && f->index() == index && f->name() == name;
    }
    std::string focusName() {
        tk::Control* f = app.focused();
        return f ? f->name() + (f->index() < 0 ? "" : "(" + std::to_string(f->index()) + ")") : "none";
    }

    msdos::ManualClock clock;
    msdos::DosView dosView{msdos::DriveTable::shipped()};
    qv::DosViewScopes scopes{dosView};
    tk::HeadlessBackend backend{clock};
    tk::Application app{backend, {dosView, clock, scopes}};
    std::vector<std::string> log;
};

// TOML pieces for the tests' windows.
inline std::string formHeader(const std::string& name, int top = 0, int left = 0, int height = 25,
                              int width = 80) {
    return "[form]\nname = \"" + name + "\"\ntop = " + std::to_string(top) + "\nleft = " +
           std::to_string(left) + "\nheight = " + std::to_string(height) + "\nwidth = " +
           std::to_string(width) + "\nback = 7\nfore = 0\n";
}

// One [[control]] table; extra holds further "key = value" lines.
inline std::string control(const std::string& name, const std::string& kind, int top, int left,
                           int height, int width, int tabindex, const std::string& extra = "") {
    return "\n[[control]]\nname = \"" + name + "\"\nkind = \"" + kind + "\"\ntop = " +
           std::to_string(top) + "\nleft = " + std::to_string(left) + "\nheight = " +
           std::to_string(height) + "\nwidth = " + std::to_string(width) +
           "\ntabindex = " + std::to_string(tabindex) + "\n" + extra + "\n";
}

}  // namespace tktest
