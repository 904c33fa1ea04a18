#pragma once
// The toolkit's centre: window descriptions, loaded windows, handlers, focus, the event loop and
// modal display, drawing into the cell screen.
#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "display/backend.h"
#include "toolkit/form_handlers.h"
#include "toolkit/services.h"
#include "toolkit/settings.h"
#include "toolkit/window.h"

namespace tk {

class Application {
public:
    Application(Backend& backend, Services services);
    ~Application();

    // A window's description, ready to load, is registered under its own name: a window is
    // always loaded from the description of its name. A later one of the same name replaces it.
    void addDescription(FormDescription description);
    FormHandlers& handlers(std::string_view form);

    // Any reference to a window that is not loaded loads it hidden and runs its load handler.
    Window& form(std::string_view name);
    bool loaded(std::string_view name) const;
    // Shows a window (loading it first when needed); the focus goes to its first control in tab
    // order that can take it, unless it keeps one from an earlier showing.
    void show(std::string_view name);
    // Shows it modally: a nested event loop that returns when the window is hidden or unloaded
    // (also by a handler deeper down). Clicks outside the modal window are ignored.
    void showModal(std::string_view name);
    void hide(std::string_view name);
    // Discards the window and its controls; the next reference loads it afresh. Allowed from the
    // window's own handlers: destruction waits until the running handler has returned.
    void unload(std::string_view name);
    // Unloads every loaded window (which also ends every modal display).
    void unloadAll();

    // The event loop: runs until no window is loaded or quit() is called.
    void run();
    void quit();
    // Takes and dispatches one event (or the repeat of a held mouse button); false when none
    // came within timeout.
    bool dispatchOne(std::chrono::milliseconds timeout);

    // What a Ready event from the backend (see Backend::watch) runs; nothing when not set.
    void onReady(std::function<void()> h);

    // Focus: the focused control of the active (topmost visible) window.
    Control* focused() const;
    void setFocus(Control& c);
    Window* activeWindow() const;

    Settings& settings() { return settings_; }
    Backend& backend() { return backend_; }
    msdos::DosView& dosView() const { return services_.dosView; }
    msdos::Clock& clock() const { return services_.clock; }

    // The screen at the size it is to have (80 x 25, or the terminal's with settings().fillScreen)
    // and every loaded window laid out for it: on a resize, after a change of the settings, and
    // before each draw.
    void fitScreen();
    // Draws the visible windows bottom to top and presents the screen.

    void draw();
    const CellScreen& screen() const { return screen_; }

    // Used by controls.
    bool raise(Control& c, Event e);
    int raiseKeyPress(Control& c, int keyCode);
    void controlStateChanged(Control& c);  // disabled or hidden: move the focus on if needed
    std::chrono::milliseconds doubleClickTime{500};
    // Whether w is loaded (and not waiting for its deferred destruction).
    bool isLive(const Window& w) const;
    const std::vector<Window*>& windowsBottomToTop() const;  // the visible windows
    void activate(Window& w);  // a visible window to the top

private:
    Window& load(std::string_view name);
    void dispatch(const InputEvent& e);
    bool windowTakesKey(Window& w, const KeyEvent& k);  // its window key handler took it
    void destroyUnloaded();  // the windows unloaded while handlers ran, once none runs
    ScreenSize wantedSize() const;
    struct Impl;
    std::unique_ptr<Impl> impl_;
    Backend& backend_;
    Services services_;
    Settings settings_;
    CellScreen screen_;
};

}  // namespace tk
