#pragma once
// What the generated window headers (forms/<Window>.h, made at build time from forms/*.toml) are
// built of. Each window is a struct with one typed reference per control or control array:
//
//   Dulvo1::File1()        the control, as its kind (tk::FileList&)
//   Dulvo1::lblOptns(2)    an element of a control array
//   Dulvo1::handlers().on(Dulvo1::File1, tk::Event::DblClick, [] { ... });
//
// A reference looks its control up on every call: a player run unloads and reloads windows, so
// nothing may hold a control across one, and referring to a window that is not loaded loads it.
// A name the description lacks is no member of the struct, a reference of another window or of
// the wrong kind does not convert: both fail to compile.
#include <functional>
#include <string_view>

#include "app.h"
#include "toolkit/application.h"
#include "toolkit/window.h"

namespace qv {

template <class Form, class Kind>
struct ControlRef {
    std::string_view name;
    Kind& operator()() const { return Form::window().template get<Kind>(name); }
};

// A control array: its elements share the name and the kind.
template <class Form, class Kind>
struct ArrayRef {
    std::string_view name;
    Kind& operator()(int index) const { return Form::window().template get<Kind>(name, index); }
    // A new element at run time (see tk::Window::loadElement).
    Kind& load(int index) const {
        return dynamic_cast<Kind&>(Form::window().loadElement(name, index));
    }
};

// A window's handlers, registered through its control references. A plain control's handlers
// take no index, an array's take the element's.
template <class Form>
class FormHandlersOf {
public:
    explicit FormHandlersOf(tk::FormHandlers& h) : h_(h) {}

    void onLoad(std::function<void()> f) { h_.onLoad(std::move(f)); }

    template <class Kind>
    void on(ControlRef<Form, Kind> c, tk::Event e, std::function<void()> f) {
        h_.on(c.name, e, [f = std::move(f)](int) { f(); });
    }
    template <class Kind>
    void on(ArrayRef<Form, Kind> c, tk::Event e, std::function<void(int index)> f) {
        h_.on(c.name, e, std::move(f));
    }
    // The handler may change the key code; 0 swallows the key.
    template <class Kind>
    void onKeyPress(ControlRef<Form, Kind> c, std::function<void(int& keyCode)> f) {
        h_.onKeyPress(c.name, [f = std::move(f)](int, int& keyCode) { f(keyCode); });
    }
    template <class Kind>
    void onKeyPress(ArrayRef<Form, Kind> c, std::function<void(int index, int& keyCode)> f) {
        h_.onKeyPress(c.name, std::move(f));
    }

    // Every key that comes to the window, before its controls; true takes the key.
    void onWindowKey(std::function<bool(const tk::KeyEvent& key)> f) { h_.onWindowKey(std::move(f)); }

private:
    tk::FormHandlers& h_;
};

// The window itself, for the generated structs to derive from.
template <class Form>
struct FormAccess {
    static tk::Window& window() { return app().form(Form::formName); }
    static bool loaded() { return app().loaded(Form::formName); }
    static void show() { app().show(Form::formName); }
    static void showModal() { app().showModal(Form::formName); }
    static void hide() { app().hide(Form::formName); }
    static void unload() { app().unload(Form::formName); }
    static FormHandlersOf<Form> handlers() {
        return FormHandlersOf<Form>(app().handlers(Form::formName));
    }
};

}  // namespace qv
