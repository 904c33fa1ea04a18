#include "toolkit/application.h"

#include <algorithm>

#include "focus_order.h"
#include "key_router.h"
#include "toolkit/combo_box.h"
#include "toolkit/mouse_router.h"
#include "toolkit/names.h"

namespace tk {

struct Application::Impl {
    explicit Impl(Application& app) : keys(app), mouse(app) {}
    // By name, case ignored. A loaded window shares its description, which a later one of the
    // same name replaces here without changing the window.
    std::map<std::string, std::shared_ptr<const FormDescription>, NameLess> descriptions;
    std::map<std::string, FormHandlers, NameLess> handlers;
    std::map<std::string, std::unique_ptr<Window>, NameLess> windows;
    // The handlers' registrations (FormHandlers::registrations) last found to name only controls
    // of the window's description: the check runs again only when either has changed.
    std::map<std::string, std::size_t, NameLess> checked;
    std::vector<Window*> zorder;  // visible windows, bottom to top
    std::vector<std::unique_ptr<Window>> unloaded;
    std::function<void()> ready;  // see onReady
    std::vector<std::uint64_t> modal;  // serials of the windows shown modally, innermost last
    int depth = 0;                     // handlers running
    bool quit = false;
    KeyRouter keys;
    MouseRouter mouse;

    Window* live(std::string_view name) const {
        auto it = windows.find(name);
        return it == windows.end() ? nullptr : it->second.get();
    }
    void removeFromZorder(const Window* w) { std::erase(zorder, w); }

    const std::shared_ptr<const FormDescription>& description(std::string_view name) const {
        auto it = descriptions.find(name);
        if (it == descriptions.end()) throw std::out_of_range("no window named " + std::string(name));
        return it->second;
    }
};

namespace {
// Counts a running handler, also when it ends by an exception.
struct HandlerScope {
    explicit HandlerScope(int& d) : depth(d) { ++depth; }
    ~HandlerScope() { --depth; }
    int& depth;
};

// Ctrl+L, as in every full-screen terminal program: the whole screen again, in any window; no
// control sees it.
bool isRepaintKey(const KeyEvent& k) { return k.key == Key::Char && k.ctrl && k.ch == 12; }
}  // namespace

Application::Application(Backend& backend, Services services)
    : impl_(std::make_unique<Impl>(*this)), backend_(backend), services_(services) {}

Application::~Application() = default;

void Application::addDescription(FormDescription description) {
    std::string key = description.name;
    impl_->checked.erase(key);
    impl_->descriptions.insert_or_assign(std::move(key),
                                         std::make_shared<const FormDescription>(std::move(description)));
}

FormHandlers& Application::handlers(std::string_view form) {
    auto it = impl_->handlers.find(form);
    if (it == impl_->handlers.end()) it = impl_->handlers.emplace(std::string(form), FormHandlers()).first;
    return it->second;
}

bool Application::loaded(std::string_view name) const { return impl_->live(name) != nullptr; }

bool Application::isLive(const Window& w) const { return impl_->live(w.name()) == &w; }

Window& Application::form(std::string_view name) {
    if (Window* w = impl_->live(name)) return *w;
    return load(name);
}

// The controls and the load handler are made and run within one scope (see HostScopes).
Window& Application::load(std::string_view name) {
    const std::unique_ptr<HostScopes::Scope> loading = services_.hostScopes.windowLoad();
    const std::shared_ptr<const FormDescription>& d = impl_->description(name);
    FormHandlers& h = handlers(name);
    if (auto it = impl_->checked.find(name); it == impl_->checked.end() || it->second != h.registrations()) {
        h.checkControls(*d);
        impl_->checked.insert_or_assign(std::string(name), h.registrations());
    }
    auto made = std::make_unique<Window>(*this, d);
    Window& w = *made;
    w.fitTo(screen_.size());
    impl_->windows.insert_or_assign(std::string(name), std::move(made));
    HandlerScope scope(impl_->depth);
    h.runLoad();
    return w;
}

void Application::show(std::string_view name) {
    Window& w = form(name);
    if (!isLive(w)) return;
    bool wasVisible = w.visible();
    w.setVisible(true);
    activate(w);
    Control* f = w.focused();
    if (!f || !f->canFocus()) {
        if (Control* first = firstFocusable(w)) setFocus(*first);
    } else if (!wasVisible) {
        raise(*f, Event::GotFocus);
    }
}

void Application::showModal(std::string_view name) {
    show(name);
    Window* w = impl_->live(name);
    if (!w || !w->visible()) return;
    std::uint64_t serial = w->serial();
    impl_->modal.push_back(serial);
    struct Pop {
        std::vector<std::uint64_t>& modal;
        ~Pop() { modal.pop_back(); }
    } pop{impl_->modal};
    auto stillShown = [&] {
        Window* now = impl_->live(name);
        return now && now->serial() == serial && now->visible();
    };
    while (stillShown() && !impl_->quit) dispatchOne(std::chrono::milliseconds(-1));
}

void Application::hide(std::string_view name) {
    Window& w = form(name);
    w.setVisible(false);
    impl_->removeFromZorder(&w);
}

void Application::unload(std::string_view name) {
    auto it = impl_->windows.find(name);
    if (it == impl_->windows.end()) return;
    std::unique_ptr<Window> w = std::move(it->second);
    impl_->windows.erase(it);
    impl_->removeFromZorder(w.get());
    w->setVisible(false);
    // The running handler may still be inside the window's controls.
    if (impl_->depth > 0) impl_->unloaded.push_back(std::move(w));
}

void Application::unloadAll() {
    while (!impl_->windows.empty()) {
        const std::string name = impl_->windows.begin()->first;  // unload erases the key
        unload(name);
    }
}

void Application::destroyUnloaded() {
    if (impl_->depth == 0) impl_->unloaded.clear();
}

void Application::run() {
    impl_->quit = false;
    while (!impl_->windows.empty() && !impl_->quit) dispatchOne(std::chrono::milliseconds(-1));
}

void Application::quit() { impl_->quit = true; }

// Events that have already come (a held key, a paste) are all handled before the screen is
// drawn, so that a burst costs one frame, not one a key. While a mouse button is held on a
// control that repeats (a scroll arrow), the wait for input ends in time for its next repeat.
bool Application::dispatchOne(std::chrono::milliseconds timeout) {
    const std::unique_ptr<HostScopes::Scope> turn = services_.hostScopes.userTurn();
    // The windows the last handler unloaded go once the screen shows what replaced them: a
    // window loaded afresh (after a player run) is on the screen without waiting for that.
    if (!backend_.eventWaiting()) draw();
    destroyUnloaded();
    std::optional<std::chrono::milliseconds> repeat = impl_->mouse.untilRepeat();
    bool sooner = repeat && (timeout.count() < 0 || *repeat < timeout);
    std::optional<InputEvent> e = backend_.nextEvent(sooner ? *repeat : timeout);
    if (e) dispatch(*e);
    else if (!impl_->mouse.repeatIfDue()) return false;
    return true;
}

void Application::dispatch(const InputEvent& e) {
    switch (e.type) {
        case InputEvent::Type::Key:
            if (isRepaintKey(e.key)) {
                backend_.repaint();
            } else if (Window* w = activeWindow(); w && !windowTakesKey(*w, e.key)) {
                impl_->keys.route(*w, e.key);
            }
            break;
        case InputEvent::Type::Mouse: {
            Window* modal = nullptr;
            if (!impl_->modal.empty()) {
                for (Window* w : impl_->zorder)
                    if (w->serial() == impl_->modal.back()) modal = w;
            }
            impl_->mouse.route(e.mouse, modal);
            break;
        }
        case InputEvent::Type::Resize: fitScreen(); break;
        case InputEvent::Type::Interrupt: quit(); break;
        case InputEvent::Type::Ready:
            if (impl_->ready) {
                HandlerScope scope(impl_->depth);
                std::function<void()> h = impl_->ready;
                h();
            }
            break;
    }
}

void Application::onReady(std::function<void()> h) { impl_->ready = std::move(h); }

Window* Application::activeWindow() const {
    return impl_->zorder.empty() ? nullptr : impl_->zorder.back();
}

const std::vector<Window*>& Application::windowsBottomToTop() const { return impl_->zorder; }

void Application::activate(Window& w) {
    if (!w.visible()) return;
    impl_->removeFromZorder(&w);
    impl_->zorder.push_back(&w);
}

Control* Application::focused() const {
    Window* w = activeWindow();
    return w ? w->focused() : nullptr;
}

void Application::setFocus(Control& c) {
    if (!c.canFocus()) return;
    Window& w = c.window();
    Control* old = w.focused();
    if (old == &c) return;
    if (old) old->closeOverlay();
    w.setFocused(&c);
    if (old) raise(*old, Event::LostFocus);
    if (isLive(w) && w.focused() == &c) raise(c, Event::GotFocus);
}

void Application::controlStateChanged(Control& c) {
    Window& w = c.window();
    Control* f = w.focused();
    // The window's own state first: a window still being made has no focus to move.
    if (!f || f->canFocus() || !isLive(w)) return;
    f->closeOverlay();
    if (Control* next = nextFocusable(w, f, true); next && next != f) {
        setFocus(*next);
        return;
    }
    w.setFocused(nullptr);
    raise(*f, Event::LostFocus);
}

bool Application::raise(Control& c, Event e) {
    if (!isLive(c.window())) return false;
    HandlerScope scope(impl_->depth);
    return handlers(c.window().name()).raise(c.name(), e, c.index());
}

bool Application::windowTakesKey(Window& w, const KeyEvent& k) {
    HandlerScope scope(impl_->depth);
    return handlers(w.name()).raiseWindowKey(k);
}

int Application::raiseKeyPress(Control& c, int keyCode) {
    if (!isLive(c.window())) return keyCode;
    HandlerScope scope(impl_->depth);
    return handlers(c.window().name()).raiseKeyPress(c.name(), c.index(), keyCode);
}

// A window fills its whole area first, so the desktop is filled only where the lowest window
// leaves some of the screen uncovered.
void Application::draw() {
    fitScreen();
    const std::vector<Window*>& windows = impl_->zorder;
    if (windows.empty() || !windows.front()->coversScreen(screen_.size())) {
        Cell desktop = settings_.desktopFill ? Cell{settings_.desktopFill, 7, 1} : Cell{};
        screen_.fill(0, 0, screen_.rows(), screen_.cols(), desktop);
    }
    screen_.cursorVisible = false;
    for (Window* w : windows) w->draw(screen_);
    if (Control* f = focused()) f->drawOverlay(screen_);
    backend_.present(screen_);
}

void Application::fitScreen() {
    const ScreenSize wanted = wantedSize();
    if (wanted == screen_.size()) return;
    screen_.resize(wanted);
    for (const auto& [name, w] : impl_->windows) w->fitTo(wanted);
}

ScreenSize Application::wantedSize() const {
    if (!settings_.fillScreen) return {};
    const ScreenSize t = backend_.terminalSize();
    return {std::max(t.rows, kRows), std::max(t.cols, kCols)};
}

}  // namespace tk
