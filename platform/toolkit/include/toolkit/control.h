#pragma once
// The base of every control: place, size, colours, caption, state, tab order, tag. A setter that
// raises an event (a new text or path raises change, a new list index or check-box value click)
// raises it inside the call, before returning, so the caller sees what the handler did.
#include <cstdint>
#include <string>
#include <string_view>

#include "display/cell_screen.h"
#include "display/input_event.h"

namespace tk {

class Window;
class Application;

// In the order of the kind names of a description (platform/form_reader/form_reader.cpp), which read by
// position.
enum class Kind : std::uint8_t {
    Label, Frame, CommandButton, TextBox, CheckBox, ComboBox, ListBox,
    DriveList, DirList, FileList, PictureBox,
};
enum class Align : std::uint8_t { Left, Center, Right };
enum class Border : std::uint8_t { None, Single, Double };

// How the edges of a window or a control follow a screen larger than the 80 x 25 the windows are
// designed for, where windows fill the terminal: each edge moves by its share of what its holder
// grows by, in columns (left, right) or rows (top, bottom), counted in halves: 0 stays, 1 moves
// by half of it, 2 by all. A window's holder is the screen (its growth: the columns and rows
// beyond 80 x 25); a control's is its window or frame.
struct Fill {
    std::uint8_t left = 0, right = 0, top = 0, bottom = 0;
    bool operator==(const Fill&) const = default;
    // How far an edge of this share moves with `extra` cells more.
    static int moved(std::uint8_t share, int extra) { return extra * share / 2; }
};

class Control {
public:
    Control(Window& window, Kind kind, std::string name, int index);
    virtual ~Control() = default;
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    Kind kind() const { return kind_; }
    const std::string& name() const { return name_; }
    int index() const { return index_; }  // -1: not an element of a control array
    Window& window() const { return window_; }
    Application& app() const;

    // The frame this control sits in, or nullptr for the window itself. Positions count from the
    // container's inside (a frame's inside is one row down and one column right of its corner).
    Control* container() const { return container_; }
    void setContainer(Control* frame) { container_ = frame; }

    int top() const { return top_; }
    int left() const { return left_; }
    int height() const { return height_; }
    int width() const { return width_; }
    void setTop(int v) { top_ = v; }
    void setLeft(int v) { left_ = v; }
    void setHeight(int v) { height_ = v; }
    void setWidth(int v) { width_ = v; }
    const Fill& fill() const { return fill_; }
    void setFill(const Fill& f) { fill_ = f; }
    int screenRow() const;  // absolute, through the containers and the window
    int screenCol() const;
    bool contains(int row, int col) const;

    std::uint8_t back() const { return back_; }
    std::uint8_t fore() const { return fore_; }
    void setBack(std::uint8_t c) { back_ = c; }
    void setFore(std::uint8_t c) { fore_ = c; }

    const std::string& caption() const { return caption_; }
    virtual void setCaption(std::string text);
    // The caption as drawn, without its "&" marker, and where its access letter stands in it (or
    // -1): found when the caption is set, not each time it is drawn. A caption without a marker
    // is its own shown text, with no copy of it kept.
    const std::string& shownCaption() const { return marked_ ? shownCaption_ : caption_; }
    int accessAt() const { return accessAt_; }
    char accessKey() const;  // the upper-cased letter after "&", or 0

    bool enabled() const { return enabled_; }
    bool visible() const { return visible_; }
    void setEnabled(bool on);  // disabling the focused control moves the focus on
    void setVisible(bool on);  // hiding it too

    int tabIndex() const { return tabIndex_; }
    bool tabStop() const { return tabStop_; }
    void setTabIndex(int v) { tabIndex_ = v; }
    void setTabStop(bool on) { tabStop_ = on; }

    const std::string& tag() const { return tag_; }
    void setTag(std::string t) { tag_ = std::move(t); }

    // Enabled, with every containing frame enabled: a control that is not is drawn disabled and
    // takes neither the focus nor a click.
    bool effectivelyEnabled() const;

    // Whether the control is of a kind that can hold the focus.
    virtual bool focusable() const { return false; }
    // Visible, with every containing frame visible: it is drawn and catches clicks.
    bool shown() const;
    // Shown and effectively enabled: it can be used.
    bool usable() const { return shown() && effectivelyEnabled(); }
    // Of a focusable kind and usable.
    bool canFocus() const { return focusable() && usable(); }
    bool hasFocus() const;
    // Has the focus in the window the user works in: drawn as focused.
    bool showsFocus() const;
    void setFocus();

    // Drawing and input, called by the toolkit.
    virtual void draw(CellScreen& screen) const = 0;
    // A key for the focused control, after its key-press handler let it through. True: used.
    virtual bool handleKey(const KeyEvent&) { return false; }
    // Whether Enter is this control's own key (then the default button is not clicked).
    virtual bool usesEnter() const { return false; }
    // Mouse inside the control (screen coordinates); double is the second click of a pair.
    virtual void handleMouse(const MouseEvent&, bool /*doubleClick*/) {}
    // Whether the control holds the mouse after a press on it: until the button goes up, the
    // drags and the release come to handleMouse wherever the pointer is, and mouseHeld() is
    // called at the repeat rate while holdRepeats() says so (a scroll arrow held down).
    virtual bool holdsMouse() const { return false; }
    virtual bool holdRepeats() const { return false; }
    virtual void mouseHeld() {}
    // The button went up outside the toolkit's sight, or the control lost the mouse.
    virtual void releaseMouse() {}
    // Copies place, size, colours and container from another element of the same array.
    virtual void copyLayoutFrom(const Control& lowest);
    // The window's layout gave the control another size (a screen that the window fills).
    virtual void resized() {}
    // An open drop-down: drawn above every window, takes clicks inside it; Esc, Tab, a click
    // elsewhere and the loss of the focus close it (closeOverlay: true when one was open).
    virtual void drawOverlay(CellScreen&) const {}
    virtual bool overlayContains(int /*row*/, int /*col*/) const { return false; }
    virtual bool closeOverlay() { return false; }

protected:
    // Raise this control's events through the window's registered handlers.
    void raiseClick();
    void raiseDblClick();
    void raiseChange();
    // Returns the key code after the handler (0: swallowed).
    int raiseKeyPress(int code);

    bool interactive() const { return canFocus(); }

private:
    Window& window_;
    Kind kind_;
    std::string name_;
    int index_;
    Control* container_ = nullptr;
    int top_ = 0, left_ = 0, height_ = 1, width_ = 1;
    Fill fill_;
    std::uint8_t back_ = 7, fore_ = 0;
    std::string caption_;
    std::string shownCaption_;  // while marked_
    int accessAt_ = -1;
    bool marked_ = false;  // the caption holds an "&"
    bool enabled_ = true, visible_ = true;
    int tabIndex_ = 0;
    bool tabStop_ = true;
    std::string tag_;
};

}  // namespace tk
