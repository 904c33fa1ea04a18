#pragma once
// A loaded window: made from its description, holding its controls. Windows have no border or
// title; the controls cover them.
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "toolkit/control.h"
#include "toolkit/form_description.h"

namespace tk {

class Application;
class CommandButton;

class Window {
public:
    // The description is shared with the toolkit, which keeps it for the next load.
    Window(Application& app, std::shared_ptr<const FormDescription> description);
    ~Window();

    Application& app() const { return app_; }
    const std::string& name() const { return name_; }
    // The place as designed (or set), in the 80 x 25 area; on a larger screen the window stands
    // further in (screenTop, screenLeft) by its layout (fitTo).
    int top() const { return top_; }
    int left() const { return left_; }
    int screenTop() const { return top_ + shift_.rows; }
    int screenLeft() const { return left_ + shift_.cols; }
    int height() const { return height_; }
    int width() const { return width_; }
    void setTop(int v) { top_ = v; }
    void setLeft(int v) { left_ = v; }
    std::uint8_t back() const { return back_; }
    std::uint8_t fore() const { return fore_; }
    const std::string& tag() const { return tag_; }
    void setTag(std::string t) { tag_ = std::move(t); }
    bool visible() const { return visible_; }

    // A control by name (case ignored) and array index (-1 for a plain control). Throws
    // std::out_of_range when there is none: referring to a missing element is a program error.
    Control& control(std::string_view name, int index = -1);
    Control* find(std::string_view name, int index = -1);
    // The same, as its kind; throws std::logic_error when the kind differs.
    template <class T>
    T& get(std::string_view name, int index = -1) {
        auto* c = dynamic_cast<T*>(&control(name, index));
        if (!c) throw std::logic_error("control " + std::string(name) + " is of another kind");
        return *c;
    }

    // A new element of a control array at run time: a hidden copy of the lowest element (place,
    // size, colours, container), empty caption, not a tab stop's focus. Throws when it exists.
    Control& loadElement(std::string_view name, int index);

    const std::vector<std::unique_ptr<Control>>& controls() const { return controls_; }
    // Controls in tab-index order.
    std::vector<Control*> tabOrder() const;
    CommandButton* defaultButton() const;
    CommandButton* cancelButton() const;

    // The control with the focus in this window (it keeps it while another window is on top).
    Control* focused() const { return focused_; }

    // Used by the toolkit.
    void setVisible(bool on) { visible_ = on; }
    void setFocused(Control* c) { focused_ = c; }
    void draw(CellScreen& screen) const;
    bool coversScreen(ScreenSize s) const {
        return screenTop() <= 0 && screenLeft() <= 0 && screenTop() + height_ >= s.rows && screenLeft() + width_ >= s.cols;
    }
    // Lays the window out for a screen of this size: a window with fill shares grows by them and
    // its controls follow theirs; any other keeps its design, centred. From the layout before,
    // so that places the program has set since are kept.
    void fitTo(ScreenSize screen);
    std::uint64_t serial() const { return serial_; }

private:
    CommandButton* buttonWhere(bool (CommandButton::*flag)() const) const;
    void drawChildren(CellScreen& screen, const Control* container) const;
    void drawInside(CellScreen& screen, const Control& frame) const;
    Control& lowestElement(std::string_view name) const;
    void follow(Control& c, ScreenSize extra) const;  // c from extra_ to extra
    ScreenSize growthOf(const Control* holder, ScreenSize extra) const;  // nullptr: the window
    Application& app_;
    std::shared_ptr<const FormDescription> description_;
    std::string name_;
    int top_, left_, height_, width_;
    ScreenSize extra_{0, 0};  // beyond 80 x 25, as last laid out
    ScreenSize shift_{0, 0};  // where the window stands from its place
    std::uint8_t back_, fore_;
    std::string tag_;
    bool visible_ = false;
    Control* focused_ = nullptr;
    std::vector<std::unique_ptr<Control>> controls_;
    std::uint64_t serial_;
};

}  // namespace tk
