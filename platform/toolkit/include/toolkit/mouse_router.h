#pragma once
// Where a mouse event goes: an open drop-down first; then the control under the pointer in the
// topmost window there (never outside a modal window). A press focuses and clicks; a second
// press on the same control and row within the double-click time is a double-click. A control
// that holds the mouse after a press gets the drags and the release, wherever they are, and its
// repeats while the button stays down.
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

#include "display/input_event.h"

namespace tk {

class Application;
class Control;
class Window;

class MouseRouter {
public:
    explicit MouseRouter(Application& app) : app_(app) {}
    // modal: the innermost modal window, or nullptr.
    void route(const MouseEvent& m, Window* modal);
    // While a control holds the mouse and repeats: the time until its next repeat (0 when due).
    std::optional<std::chrono::milliseconds> untilRepeat() const;
    // Repeats the holding control's press when it is due; true when it did.
    bool repeatIfDue();

    static constexpr std::chrono::milliseconds kFirstRepeat{400}, kRepeat{80};

private:
    // A control by its identity: its window may be gone since, and the control with it.
    struct ControlId {
        std::uint64_t serial = 0;
        std::string name;
        int index = -1;
        static ControlId of(const Control& c);
        bool operator==(const ControlId&) const = default;
    };
    Window* windowAt(int row, int col) const;
    bool closeDropDown(const MouseEvent& m);
    bool isDoubleClick(const Control& c, int row);
    void press(Control& c, const MouseEvent& m, bool doubleClick);
    bool routeHeld(const MouseEvent& m);
    Control* holder() const;
    Application& app_;
    ControlId last_;  // the last press
    int lastRow_ = -1;
    std::chrono::milliseconds lastTime_{0};
    bool lastWasDouble_ = false;
    std::optional<ControlId> held_;
    std::chrono::milliseconds nextRepeat_{0};
};

}  // namespace tk
