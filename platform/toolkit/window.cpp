#include "toolkit/window.h"

#include <algorithm>
#include <atomic>

#include "toolkit/application.h"
#include "toolkit/command_button.h"
#include "toolkit/control_factory.h"
#include "toolkit/names.h"

namespace tk {

namespace {
std::atomic<std::uint64_t> nextSerial{1};

std::string elementName(std::string_view name, int index) {
    std::string s(name);
    if (index < 0) return s;
    s += '(';
    s += std::to_string(index);
    s += ')';
    return s;
}
}  // namespace

Window::Window(Application& app, const FormDescription& d)
    : app_(app), description_(d), name_(d.name), top_(d.top), left_(d.left), height_(d.height),
      width_(d.width), back_(d.back), fore_(d.fore), tag_(d.tag), serial_(nextSerial++) {
    for (const ControlDescription& c : d.controls) controls_.push_back(makeControl(*this, c, c.index));
    for (std::size_t i = 0; i < d.controls.size(); ++i) {
        const ControlDescription& c = d.controls[i];
        if (!c.container.empty()) controls_[i]->setContainer(&control(c.container, c.containerIndex));
    }
}

Window::~Window() = default;

Control* Window::find(std::string_view name, int index) {
    for (const auto& c : controls_)
        if (c->index() == index && sameName(c->name(), name)) return c.get();
    return nullptr;
}

Control& Window::control(std::string_view name, int index) {
    if (Control* c = find(name, index)) return *c;
    throw std::out_of_range("window " + name_ + " has no control " + elementName(name, index));
}

Control& Window::lowestElement(std::string_view name) const {
    Control* lowest = nullptr;
    for (const auto& c : controls_)
        if (c->index() >= 0 && sameName(c->name(), name) && (!lowest || c->index() < lowest->index()))
            lowest = c.get();
    if (!lowest) throw std::out_of_range("window " + name_ + " has no control array " + std::string(name));
    return *lowest;
}

Control& Window::loadElement(std::string_view name, int index) {
    if (index < 0) throw std::out_of_range("a control array element needs an index of 0 or more");
    if (find(name, index))
        throw std::logic_error("window " + name_ + " already has " + elementName(name, index));
    Control& lowest = lowestElement(name);
    auto design = std::find_if(description_.controls.begin(), description_.controls.end(),
                               [&](const ControlDescription& c) { return sameName(c.name, name); });
    ControlDescription d = *design;
    d.caption.clear();
    d.visible = false;
    d.isDefault = false;
    d.value = 0;
    std::unique_ptr<Control> made = makeControl(*this, d, index);
    made->copyLayoutFrom(lowest);
    // Right after the array's last element, so that it draws and tabs with its array.
    auto after = std::find_if(controls_.rbegin(), controls_.rend(), [&](const auto& c) {
        return c->index() >= 0 && sameName(c->name(), name);
    });
    return **controls_.insert(after.base(), std::move(made));
}

std::vector<Control*> Window::tabOrder() const {
    std::vector<Control*> order;
    for (const auto& c : controls_) order.push_back(c.get());
    std::stable_sort(order.begin(), order.end(),
                     [](const Control* a, const Control* b) { return a->tabIndex() < b->tabIndex(); });
    return order;
}

CommandButton* Window::defaultButton() const {
    for (const auto& c : controls_)
        if (auto* b = dynamic_cast<CommandButton*>(c.get()); b && b->isDefault()) return b;
    return nullptr;
}

CommandButton* Window::cancelButton() const {
    for (const auto& c : controls_)
        if (auto* b = dynamic_cast<CommandButton*>(c.get()); b && b->isCancel()) return b;
    return nullptr;
}

void Window::drawChildren(CellScreen& screen, const Control* container) const {
    for (const auto& c : controls_) {
        if (c->container() != container || !c->visible()) continue;
        c->draw(screen);
        if (c->kind() == Kind::Frame) drawInside(screen, *c);
    }
}

void Window::drawInside(CellScreen& screen, const Control& frame) const {
    const CellRect outer = screen.clip();
    screen.setClip(outer.intersect(CellRect{frame.screenRow() + 1, frame.screenCol() + 1,
                                            frame.height() - 2, frame.width() - 2}));
    drawChildren(screen, &frame);
    screen.setClip(outer);
}

void Window::draw(CellScreen& screen) const {
    screen.fill(top_, left_, height_, width_, Cell{' ', fore_, back_});
    drawChildren(screen, nullptr);
}

}  // namespace tk
