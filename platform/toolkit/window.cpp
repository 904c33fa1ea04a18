/*
 * Builds a window's controls from a shared form description, then finds them, adds array elements
 * at run time, draws them and refits them to the screen. The order of controls_ matters: it is the
 * drawing order, it breaks ties in the tab order, and it decides which button is returned when
 * several match. Drawing follows the container links from the window inwards, while resizing
 * follows them from a control outwards. extra_ holds the growth already applied, so a refit adds
 * just the difference.
 */
#include "toolkit/window.h"

#include <algorithm>
#include <atomic>

#include "control_factory.h"
#include "toolkit/application.h"
#include "toolkit/command_button.h"
#include "toolkit/names.h"

namespace tk {

namespace {
std::atomic<std::uint64_t> nextSerial{1};

// A negative index marks a control outside an array: ("Cmd", 2) gives "Cmd(2)", but ("Cmd", -1)
// gives plain "Cmd".
std::string elementName(std::string_view name, int index) {
    std::string s(name);
    if (index < 0) return s;
    s += '(';
    s += std::to_string(index);
    s += ')';
    return s;
}
}  // namespace

Window::Window(Application& app, std::shared_ptr<const FormDescription> description)
    : app_(app), description_(std::move(description)), name_(description_->name),
      top_(description_->top), left_(description_->left), height_(description_->height),
      width_(description_->width), back_(description_->back), fore_(description_->fore),
      tag_(description_->tag), serial_(nextSerial++) {
    const FormDescription& d = *description_;
    controls_.reserve(d.controls.size());
    for (const ControlDescription& c : d.controls) controls_.push_back(makeControl(*this, c, c.index));
    // This needs a second pass, because a container may be listed after the controls it holds. A
    // container name that matches no control throws from control().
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
    const std::vector<ControlDescription>& designed = description_->controls;
    // The result needs no check against end(): lowestElement has already found a control of this
    // name, and controls are made only from these designs.
    auto design = std::find_if(designed.begin(), designed.end(),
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
    // base() of a reverse match is the position just after it, so with the array's last element at
    // 4 the new one goes in at 5. References to other controls survive the insertion, as the
    // vector moves only their owning pointers.
    return **controls_.insert(after.base(), std::move(made));
}

std::vector<Control*> Window::tabOrder() const {
    std::vector<Control*> order;
    for (const auto& c : controls_) order.push_back(c.get());
    std::stable_sort(order.begin(), order.end(),
                     [](const Control* a, const Control* b) { return a->tabIndex() < b->tabIndex(); });
    return order;
}

// The kind says the class, so the buttons are found without a run-time type look-up per control.
CommandButton* Window::buttonWhere(bool (CommandButton::*flag)() const) const {
    for (const auto& c : controls_) {
        if (c->kind() != Kind::CommandButton) continue;
        auto& b = static_cast<CommandButton&>(*c);
        if ((b.*flag)()) return &b;
    }
    return nullptr;
}

CommandButton* Window::defaultButton() const { return buttonWhere(&CommandButton::isDefault); }

CommandButton* Window::cancelButton() const { return buttonWhere(&CommandButton::isCancel); }

void Window::drawChildren(CellScreen& screen, const Control* container) const {
    for (const auto& c : controls_) {
        // The contents of a hidden frame are skipped too, since drawInside runs only after the
        // frame itself has been drawn.
        if (c->container() != container || !c->visible()) continue;
        c->draw(screen);
        if (c->kind() == Kind::Frame) drawInside(screen, *c);
    }
}

void Window::drawInside(CellScreen& screen, const Control& frame) const {
    const CellRect outer = screen.clip();
    // Leaves out the one-cell border: a frame at row 5, column 10, 8 high and 20 wide, clips to 6
    // by 18 cells from row 6, column 11. Intersecting with the outer clip keeps nested frames
    // inside their holders.
    screen.setClip(outer.intersect(CellRect{frame.screenRow() + 1, frame.screenCol() + 1,
                                            frame.height() - 2, frame.width() - 2}));
    drawChildren(screen, &frame);
    screen.setClip(outer);
}

void Window::draw(CellScreen& screen) const {
    screen.fill(screenTop(), screenLeft(), height_, width_, Cell{' ', fore_, back_});
    drawChildren(screen, nullptr);
}

namespace {
// How much a span whose edges have these shares grows with `extra`.
int grown(std::uint8_t from, std::uint8_t to, int extra) { return Fill::moved(to, extra) - Fill::moved(from, extra); }
ScreenSize grownBy(const Fill& f, ScreenSize extra) {
    return {grown(f.top, f.bottom, extra.rows), grown(f.left, f.right, extra.cols)};
}
}  // namespace

// Recurses out to the window, whose own fill takes the first share of extra; each holder on the
// way back in then passes on its share.
ScreenSize Window::growthOf(const Control* holder, ScreenSize extra) const {
    if (!holder) return grownBy(description_->fill, extra);
    return grownBy(holder->fill(), growthOf(holder->container(), extra));
}

// A control's shares are of what its holder grows by, and it moves from the holder's top left.
void Window::follow(Control& c, ScreenSize extra) const {
    const Fill& f = c.fill();
    // Taking off the old total and adding the new one keeps rounding errors from building up over
    // repeated resizes, and preserves moves made in between.
    const ScreenSize now = growthOf(c.container(), extra), before = growthOf(c.container(), extra_);
    c.setTop(c.top() + Fill::moved(f.top, now.rows) - Fill::moved(f.top, before.rows));
    c.setLeft(c.left() + Fill::moved(f.left, now.cols) - Fill::moved(f.left, before.cols));
    c.setHeight(c.height() + grown(f.top, f.bottom, now.rows) - grown(f.top, f.bottom, before.rows));
    c.setWidth(c.width() + grown(f.left, f.right, now.cols) - grown(f.left, f.right, before.cols));
    if (f.bottom != f.top || f.right != f.left) c.resized();
}

void Window::fitTo(ScreenSize screen) {
    // A screen smaller than kRows by kCols counts as no growth, so the window never shrinks below
    // its design through fitting.
    const ScreenSize extra{std::max(0, screen.rows - kRows), std::max(0, screen.cols - kCols)};
    if (extra == extra_) return;
    const Fill& f = description_->fill;
    // A window without shares keeps its size and is centred instead: 7 extra rows shift it down by
    // 3.
    if (f == Fill{}) {
        shift_ = {extra.rows / 2, extra.cols / 2};
    } else {
        shift_ = {Fill::moved(f.top, extra.rows), Fill::moved(f.left, extra.cols)};
        height_ += grown(f.top, f.bottom, extra.rows) - grown(f.top, f.bottom, extra_.rows);
        width_ += grown(f.left, f.right, extra.cols) - grown(f.left, f.right, extra_.cols);
        for (const auto& c : controls_) follow(*c, extra);
    }
    // Must come after the loop, because follow() reads the old extra_ to work out what was applied
    // before.
    extra_ = extra;
}

}  // namespace tk
